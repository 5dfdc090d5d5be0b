# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for nurvel-users: commands, their options, field names for --fields (a
# comma-separated list) and --sort, the formats, code pages and sides, and file names. Needs
# nothing but bash.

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
    local commands="list info export-text import-text check remove set diff merge help"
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
        --fields | --sort | --format | --where | --codepages | --output | --prefer) ((i++)) ;;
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
        local formats="text csv json jsonl"
        [[ $command == diff ]] && formats="text csv json"
        COMPREPLY=($(IFS=$' \n' compgen -W "$formats" -- "$cur"))
        return 0
        ;;
    --codepages)
        COMPREPLY=($(IFS=$' \n' compgen -W "437/1252 850/1252 852/1250 866/1251" -- "$cur"))
        return 0
        ;;
    --prefer)
        COMPREPLY=($(IFS=$' \n' compgen -W "mine theirs" -- "$cur"))
        return 0
        ;;
    --where)
        # A condition, not a file name.
        return 0
        ;;
    esac

    if [[ -z $command ]]; then
        COMPREPLY=($(IFS=$' \n' compgen -W "$commands --help --version" -- "$cur"))
        return 0
    fi
    local options="--codepages --help"
    case $command in
    list) options="--fields --sort --desc --format --lf --where --codepages --help" ;;
    import-text) options="--force --allow-drop --codepages --help" ;;
    remove | set) options="--where --yes --codepages --help" ;;
    diff) options="--format --codepages --help" ;;
    merge) options="--output --prefer --codepages --help" ;;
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
