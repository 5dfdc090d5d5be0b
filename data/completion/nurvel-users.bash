# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for nurvel-users: commands, their options, field names for --fields (a
# comma-separated list) and --sort, the formats, and file names. Needs nothing but bash.

# The words of the list $1 that start with $2, letter case ignored (as the program ignores it).
_nurvel_users_fields()
{
    local word
    for word in $1; do
        [[ ${word,,} == "${2,,}"* ]] && printf '%s\n' "$word"
    done
}

_nurvel_users()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="list info export-text import-text check help"
    local fields="Name Location Organization Address1 Address2 Address3 Comment Password
        HPhone BPhone Lang NoCalls Uploads Downloads UploadsK DownloadsK TodayK MsgsPosted
        LastDate FirstDate BirthDate Alias"
    local IFS=$'\n'
    COMPREPLY=()

    # "--fields=Na": bash splits the word at the "=".
    if [[ $cur == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    local i command=
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --fields | --sort | --format) ((i++)) ;;
        -* | =) ;;
        *)
            command=${COMP_WORDS[i]}
            break
            ;;
        esac
    done

    case $prev in
    --fields)
        # Only the name after the last comma is completed; the ones before it stay.
        local done=${cur%"${cur##*,}"}
        COMPREPLY=($(IFS=$' \n' _nurvel_users_fields "$fields" "${cur##*,}"))
        COMPREPLY=("${COMPREPLY[@]/#/$done}")
        compopt -o nospace 2>/dev/null
        return 0
        ;;
    --sort)
        COMPREPLY=($(IFS=$' \n' _nurvel_users_fields "none $fields" "$cur"))
        return 0
        ;;
    --format)
        COMPREPLY=($(IFS=$' \n' compgen -W "text csv json jsonl" -- "$cur"))
        return 0
        ;;
    esac

    if [[ -z $command ]]; then
        COMPREPLY=($(IFS=$' \n' compgen -W "$commands --help --version" -- "$cur"))
        return 0
    fi
    local options="--help"
    case $command in
    list) options="--fields --sort --desc --format --lf --help" ;;
    import-text) options="--force --allow-drop --help" ;;
    help)
        COMPREPLY=($(IFS=$' \n' compgen -W "${commands% help}" -- "$cur"))
        return 0
        ;;
    esac
    if [[ $cur == -?* ]]; then
        COMPREPLY=($(IFS=$' \n' compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
        compopt -o filenames 2>/dev/null
    fi
    return 0
}

complete -F _nurvel_users nurvel-users
