<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Nurvel</source>
        <translation>О программе Nurvel</translation>
    </message>
    <message>
        <source>Nurvel</source>
        <translation>Nurvel</translation>
    </message>
    <message>
        <source>Version 1.1.1</source>
        <translation>Версия 1.1.1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Nurvel developers</source>
        <translation>© 2026 Разработчики Nurvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nurvel developers</source>
        <translation>Разработчики Nurvel</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Благодарности:</translation>
    </message>
</context>
<context>
    <name>TChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Кем</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Было</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Стало</translation>
    </message>
    <message>
        <source>here</source>
        <translation>здесь</translation>
    </message>
    <message>
        <source>other program</source>
        <translation>другая программа</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>(добавлен)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(удалён)</translation>
    </message>
</context>
<context>
    <name>TConflictsDialog</name>
    <message>
        <source>Merge conflicts</source>
        <translation>Конфликты объединения</translation>
    </message>
    <message>
        <source>These fields were changed both here and by the other program. Choose which value to keep.</source>
        <translation>Эти поля изменены и здесь, и другой программой. Выберите, какое значение оставить.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Было</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Моё</translation>
    </message>
    <message>
        <source>File</source>
        <translation>В файле</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>All &amp;mine</source>
        <translation>Все &amp;мои</translation>
    </message>
    <message>
        <source>All &amp;theirs</source>
        <translation>Все из &amp;файла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>(the user)</source>
        <translation>(пользователь)</translation>
    </message>
    <message>
        <source>added on both sides</source>
        <translation>добавлен с обеих сторон</translation>
    </message>
    <message>
        <source>removed here, changed in the file</source>
        <translation>удалён здесь, изменён в файле</translation>
    </message>
    <message>
        <source>removed in the file, changed here</source>
        <translation>удалён в файле, изменён здесь</translation>
    </message>
    <message>
        <source>one name for two users</source>
        <translation>одно имя у двух пользователей</translation>
    </message>
    <message>
        <source>too many users</source>
        <translation>слишком много пользователей</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Из файла</translation>
    </message>
</context>
<context>
    <name>TCoreMessage</name>
    <message>
        <source>Error while opening the file %1</source>
        <translation>Ошибка при открытии файла %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>List index out of bounds</source>
        <translation>Индекс списка вне границ</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Неверная дата</translation>
    </message>
    <message>
        <source>There are no data on clipboard</source>
        <translation>В буфере обмена нет данных</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>Not a user base</source>
        <translation>Это не база пользователей</translation>
    </message>
    <message>
        <source>The file was replaced, but the system could not confirm that the change is on disk: %1</source>
        <translation>Файл заменён, но система не подтвердила, что изменение записано на диск: %1</translation>
    </message>
</context>
<context>
    <name>TEditBinding</name>
    <message>
        <source>New user</source>
        <translation>Новый пользователь</translation>
    </message>
    <message>
        <source>Edit user: %1</source>
        <translation>Пользователь: %1</translation>
    </message>
</context>
<context>
    <name>TEditBox</name>
    <message>
        <source>User name should be filled</source>
        <translation>Нужно указать имя пользователя</translation>
    </message>
</context>
<context>
    <name>TFindDialog1</name>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Что искать:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Найти далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>TInfoDialog1</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Total Calls</source>
        <translation>Всего звонков</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Total Users</source>
        <translation>Всего пользователей</translation>
    </message>
    <message>
        <source>Mesages Posted</source>
        <translation>Отправлено сообщений</translation>
    </message>
    <message>
        <source>Total Downloads</source>
        <translation>Всего скачиваний</translation>
    </message>
    <message>
        <source>Total Uploads</source>
        <translation>Всего закачек</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information for %1</source>
        <translation>Информация о %1</translation>
    </message>
</context>
<context>
    <name>TLargeEditBox</name>
    <message>
        <source>LargeEditBox</source>
        <translation>LargeEditBox</translation>
    </message>
    <message>
        <source>&amp;1 About User</source>
        <translation>&amp;1 О пользователе</translation>
    </message>
    <message>
        <source>N&amp;ame</source>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <source>Locatio&amp;n</source>
        <translation>&amp;Город</translation>
    </message>
    <message>
        <source>Organi&amp;zation</source>
        <translation>Орга&amp;низация</translation>
    </message>
    <message>
        <source>&amp;1th adrdress</source>
        <translation>&amp;1-й адрес</translation>
    </message>
    <message>
        <source>&amp;2nd address</source>
        <translation>&amp;2-й адрес</translation>
    </message>
    <message>
        <source>&amp;3rd address</source>
        <translation>&amp;3-й адрес</translation>
    </message>
    <message>
        <source>Voice &amp;phone</source>
        <translation>Теле&amp;фон</translation>
    </message>
    <message>
        <source>Data p&amp;hone</source>
        <translation>Телефон &amp;модема</translation>
    </message>
    <message>
        <source>Birth&amp;day</source>
        <translation>&amp;День рождения</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Passwo&amp;rd</source>
        <translation>&amp;Пароль</translation>
    </message>
    <message>
        <source>&amp;Alias</source>
        <translation>Псе&amp;вдоним</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>&amp;2 BBS Info</source>
        <translation>&amp;2 Сведения BBS</translation>
    </message>
    <message>
        <source>Proto&amp;col</source>
        <translation>Прото&amp;кол</translation>
    </message>
    <message>
        <source>XModem</source>
        <translation>XModem</translation>
    </message>
    <message>
        <source>Xm-CRC</source>
        <translation>Xm-CRC</translation>
    </message>
    <message>
        <source>Xm-1K</source>
        <translation>Xm-1K</translation>
    </message>
    <message>
        <source>Xm-1KG</source>
        <translation>Xm-1KG</translation>
    </message>
    <message>
        <source>YModem</source>
        <translation>YModem</translation>
    </message>
    <message>
        <source>Ym-G</source>
        <translation>Ym-G</translation>
    </message>
    <message>
        <source>Zmodem</source>
        <translation>Zmodem</translation>
    </message>
    <message>
        <source>Em&amp;ulation</source>
        <translation>&amp;Эмуляция</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>TTY</source>
        <translation>TTY</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>AVATAR</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Паузы</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Рамки</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>L&amp;ines</source>
        <translation>&amp;Строк</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ENGLISH</translation>
    </message>
    <message>
        <source>RUSSIAN</source>
        <translation>RUSSIAN</translation>
    </message>
    <message>
        <source>S&amp;ecurity</source>
        <translation>&amp;Уровень доступа</translation>
    </message>
    <message>
        <source>&amp;3 Traffic</source>
        <translation>&amp;3 Трафик</translation>
    </message>
    <message>
        <source>Do&amp;wnloads</source>
        <translation>&amp;Скачано</translation>
    </message>
    <message>
        <source>Downloads (&amp;Kb)</source>
        <translation>Скачано (&amp;Кб)</translation>
    </message>
    <message>
        <source>Toda&amp;y (Kb)</source>
        <translation>Се&amp;годня (Кб)</translation>
    </message>
    <message>
        <source>Up&amp;loads</source>
        <translation>&amp;Закачано</translation>
    </message>
    <message>
        <source>Upload&amp;s (Kb)</source>
        <translation>Закачано (К&amp;б)</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Первый вход</translation>
    </message>
    <message>
        <source>&amp;Total time</source>
        <translation>&amp;Всего времени</translation>
    </message>
    <message>
        <source>Time used t&amp;oday</source>
        <translation>Время с&amp;егодня</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Последний вход</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Звонков</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>User List</source>
        <translation>Список пользователей</translation>
    </message>
    <message>
        <source>New user base</source>
        <translation>Новая база пользователей</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Загрузить из файла</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>Вырезать в буфер обмена</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>BBS info</source>
        <translation>Сведения о BBS</translation>
    </message>
    <message>
        <source>Show only the users whose name, alias, location or organization contains this text (Ctrl+K)</source>
        <translation>Показывать только пользователей, чьё имя, псевдоним, город или организация содержат этот текст (Ctrl+K)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>П&amp;оиск</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>По&amp;льзователи</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Op&amp;tions...</source>
        <translation>Нас&amp;тройки...</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Информация...</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Ctrl+Ins</source>
        <translation>Ctrl+Ins</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Shift+Ins</source>
        <translation>Shift+Ins</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Search Again </source>
        <translation>Искать &amp;дальше </translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Add user...</source>
        <translation>&amp;Добавить пользователя...</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>&amp;Remove user</source>
        <translation>&amp;Удалить пользователя</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation>&amp;Просмотр...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Add User...</source>
        <translation>&amp;Добавить пользователя...</translation>
    </message>
    <message>
        <source>&amp;Remove User</source>
        <translation>&amp;Удалить пользователя</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>добавление «%1»</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>удаление «%1»</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>вырезание «%1»</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>правку «%1»</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>вставку «%1»</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>A cut user is still on the clipboard and will be lost.</source>
        <translation>Вырезанный пользователь ещё в буфере обмена и будет потерян.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выйти</translation>
    </message>
    <message>
        <source>&amp;Stay</source>
        <translation>&amp;Остаться</translation>
    </message>
    <message>
        <source>User with such name already exists</source>
        <translation>Пользователь с таким именем уже есть</translation>
    </message>
    <message>
        <source>Brevand file (users.brv)</source>
        <translation>Файл Brevand (users.brv)</translation>
    </message>
    <message>
        <source>Any file (*)</source>
        <translation>Любой файл (*)</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since it was opened.</source>
        <translation>Файл %1 изменён другой программой после открытия.</translation>
    </message>
    <message>
        <source>Save %1 As</source>
        <translation>Сохранить %1 как</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перечитать</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Всё равно сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2.

Save without a backup?</source>
        <translation>Не удалось записать резервную копию %1: %2.

Сохранить без резервной копии?</translation>
    </message>
    <message>
        <source>%1

Reload it?</source>
        <translation>%1

Перечитать его?</translation>
    </message>
    <message>
        <source>%1

Your changes are kept; Save will ask before replacing the file.</source>
        <translation>%1

Ваши изменения сохранены; перед заменой файла Сохранить спросит.</translation>
    </message>
    <message>
        <source>%1 of %2 users</source>
        <translation>%1 из %2 пользователей</translation>
    </message>
    <message>
        <source>User list [0/0]</source>
        <translation>Список пользователей [0/0]</translation>
    </message>
    <message>
        <source>User list [%1/%2]</source>
        <translation>Список пользователей [%1/%2]</translation>
    </message>
    <message>
        <source>Save changes to file %1?</source>
        <translation>Сохранить изменения в файле %1?</translation>
    </message>
    <message>
        <source>Duplicate user entered</source>
        <translation>Такой пользователь уже есть</translation>
    </message>
    <message>
        <source>Remove user %1?</source>
        <translation>Удалить пользователя %1?</translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation>Строка не найдена</translation>
    </message>
    <message>
        <source>The user could not be put on the clipboard</source>
        <translation>Не удалось поместить пользователя в буфер обмена</translation>
    </message>
    <message>
        <source>changed 1 user</source>
        <translation>изменила 1 пользователя</translation>
    </message>
    <message numerus="yes">
        <source>changed %n users</source>
        <translation>
            <numerusform>изменила %n пользователя</numerusform>
            <numerusform>изменила %n пользователей</numerusform>
            <numerusform>изменила %n пользователей</numerusform>
        </translation>
    </message>
    <message>
        <source>added 1 user</source>
        <translation>добавила 1 пользователя</translation>
    </message>
    <message numerus="yes">
        <source>added %n users</source>
        <translation>
            <numerusform>добавила %n пользователя</numerusform>
            <numerusform>добавила %n пользователей</numerusform>
            <numerusform>добавила %n пользователей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>added %n</source>
        <translation>
            <numerusform>добавила %n</numerusform>
            <numerusform>добавила %n</numerusform>
            <numerusform>добавила %n</numerusform>
        </translation>
    </message>
    <message>
        <source>removed 1 user</source>
        <translation>удалила 1 пользователя</translation>
    </message>
    <message numerus="yes">
        <source>removed %n users</source>
        <translation>
            <numerusform>удалила %n пользователя</numerusform>
            <numerusform>удалила %n пользователей</numerusform>
            <numerusform>удалила %n пользователей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>removed %n</source>
        <translation>
            <numerusform>удалила %n</numerusform>
            <numerusform>удалила %n</numerusform>
            <numerusform>удалила %n</numerusform>
        </translation>
    </message>
    <message>
        <source>changed no user</source>
        <translation>не изменила ни одного пользователя</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Объединить</translation>
    </message>
    <message>
        <source>The other program %1</source>
        <translation>Другая программа %1</translation>
    </message>
    <message>
        <source>Read again. %1.</source>
        <translation>Файл прочитан заново. %1.</translation>
    </message>
    <message>
        <source>1 user</source>
        <translation>1 пользователь</translation>
    </message>
    <message numerus="yes">
        <source>%n users</source>
        <translation>
            <numerusform>%n пользователь</numerusform>
            <numerusform>%n пользователя</numerusform>
            <numerusform>%n пользователей</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; you changed %2.</source>
        <translation>%1; здесь изменено: %2.</translation>
    </message>
    <message>
        <source>Merged: %1 changed here, %2 changed by the other program. The undo history was cleared.</source>
        <translation>Объединено: здесь изменено — %1, другой программой — %2. История отмены очищена.</translation>
    </message>
    <message>
        <source>&amp;Changes...</source>
        <translation>Из&amp;менения...</translation>
    </message>
</context>
<context>
    <name>TOptionsDialog1</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Exchange emp&amp;ty with (none)</source>
        <translation>&amp;Пустое показывать как (none)</translation>
    </message>
    <message>
        <source>Show &amp;vertical  separator</source>
        <translation>Верти&amp;кальные линии</translation>
    </message>
    <message>
        <source>Show &amp;horizontal  separator</source>
        <translation>&amp;Горизонтальные линии</translation>
    </message>
    <message>
        <source>F&amp;ull screen EditUser dialog</source>
        <translation>Полноэкранный &amp;диалог пользователя</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message>
        <source>Sorting/&amp;Displaying</source>
        <translation>&amp;Сортировка и показ</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Сортировать &amp;по:</translation>
    </message>
    <message>
        <source>Sort D&amp;irection:</source>
        <translation>&amp;Направление:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Dis&amp;play fields:</source>
        <translation>По&amp;казываемые поля:</translation>
    </message>
    <message>
        <source>&amp;Available fileds:</source>
        <translation>&amp;Доступные поля:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Error in Fields</source>
        <translation>Ошибка в полях</translation>
    </message>
</context>
<context>
    <name>TSmallEditBox</name>
    <message>
        <source>Edit User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Ab&amp;out User</source>
        <translation>&amp;О пользователе</translation>
    </message>
    <message>
        <source>N&amp;ame</source>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <source>Locatio&amp;n</source>
        <translation>&amp;Город</translation>
    </message>
    <message>
        <source>Organi&amp;zation</source>
        <translation>Орга&amp;низация</translation>
    </message>
    <message>
        <source>&amp;1th adrdress</source>
        <translation>&amp;1-й адрес</translation>
    </message>
    <message>
        <source>&amp;2nd address</source>
        <translation>&amp;2-й адрес</translation>
    </message>
    <message>
        <source>&amp;3rd address</source>
        <translation>&amp;3-й адрес</translation>
    </message>
    <message>
        <source>Voice &amp;phone</source>
        <translation>Теле&amp;фон</translation>
    </message>
    <message>
        <source>Data p&amp;hone</source>
        <translation>Телефон &amp;модема</translation>
    </message>
    <message>
        <source>Birth&amp;day</source>
        <translation>&amp;День рождения</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>&amp;BBS Info</source>
        <translation>Сведения &amp;BBS</translation>
    </message>
    <message>
        <source>Passwo&amp;rd</source>
        <translation>&amp;Пароль</translation>
    </message>
    <message>
        <source>&amp;Alias</source>
        <translation>Псе&amp;вдоним</translation>
    </message>
    <message>
        <source>L&amp;ines</source>
        <translation>&amp;Строк</translation>
    </message>
    <message>
        <source>Proto&amp;col</source>
        <translation>Прото&amp;кол</translation>
    </message>
    <message>
        <source>XModem</source>
        <translation>XModem</translation>
    </message>
    <message>
        <source>Xm-CRC</source>
        <translation>Xm-CRC</translation>
    </message>
    <message>
        <source>Xm-1K</source>
        <translation>Xm-1K</translation>
    </message>
    <message>
        <source>Xm-1KG</source>
        <translation>Xm-1KG</translation>
    </message>
    <message>
        <source>YModem</source>
        <translation>YModem</translation>
    </message>
    <message>
        <source>Ym-G</source>
        <translation>Ym-G</translation>
    </message>
    <message>
        <source>Zmodem</source>
        <translation>Zmodem</translation>
    </message>
    <message>
        <source>Em&amp;ulation</source>
        <translation>&amp;Эмуляция</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>TTY</source>
        <translation>TTY</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>AVATAR</translation>
    </message>
    <message>
        <source>S&amp;ecurity</source>
        <translation>&amp;Уровень доступа</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ENGLISH</translation>
    </message>
    <message>
        <source>RUSSIAN</source>
        <translation>RUSSIAN</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Паузы</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Рамки</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Tra&amp;ffic</source>
        <translation>&amp;Трафик</translation>
    </message>
    <message>
        <source>Do&amp;wnloads</source>
        <translation>&amp;Скачано</translation>
    </message>
    <message>
        <source>Downloads (&amp;Kb)</source>
        <translation>Скачано (&amp;Кб)</translation>
    </message>
    <message>
        <source>Toda&amp;y (Kb)</source>
        <translation>Се&amp;годня (Кб)</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Последний вход</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Первый вход</translation>
    </message>
    <message>
        <source>Up&amp;loads</source>
        <translation>&amp;Закачано</translation>
    </message>
    <message>
        <source>Upload&amp;s (Kb)</source>
        <translation>Закачано (К&amp;б)</translation>
    </message>
    <message>
        <source>Time used tod&amp;ay</source>
        <translation>Время с&amp;егодня</translation>
    </message>
    <message>
        <source>&amp;Total time</source>
        <translation>&amp;Всего времени</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Звонков</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
