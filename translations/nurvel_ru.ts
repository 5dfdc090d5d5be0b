<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CodePages</name>
    <message>
        <source>US English</source>
        <translation>английский (США)</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>западноевропейские</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>центральноевропейские</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>кириллица</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>1st address</source>
        <translation>1-й адрес</translation>
    </message>
    <message>
        <source>2nd address</source>
        <translation>2-й адрес</translation>
    </message>
    <message>
        <source>3rd address</source>
        <translation>3-й адрес</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Voice phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Data phone</source>
        <translation>Телефон модема</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Звонков</translation>
    </message>
    <message>
        <source>Uploads</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Uploads (Kb)</source>
        <translation>Отправлено (Кб)</translation>
    </message>
    <message>
        <source>Downloads (Kb)</source>
        <translation>Получено (Кб)</translation>
    </message>
    <message>
        <source>Today (Kb)</source>
        <translation>Сегодня (Кб)</translation>
    </message>
    <message>
        <source>Messages posted</source>
        <translation>Написано сообщений</translation>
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
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Псевдоним</translation>
    </message>
</context>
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
        <translation>Написано сообщений</translation>
    </message>
    <message>
        <source>Total Downloads</source>
        <translation>Всего получено</translation>
    </message>
    <message>
        <source>Total Uploads</source>
        <translation>Всего отправлено</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information for %1</source>
        <translation>Информация о %1</translation>
    </message>
    <message>
        <source>&amp;Code pages</source>
        <translation>&amp;Кодовые страницы</translation>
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
        <translation>Организа&amp;ция</translation>
    </message>
    <message>
        <source>&amp;1th adrdress</source>
        <translation>1-&amp;й адрес</translation>
    </message>
    <message>
        <source>&amp;2nd address</source>
        <translation>2-й &amp;адрес</translation>
    </message>
    <message>
        <source>&amp;3rd address</source>
        <translation>3-й а&amp;дрес</translation>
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
        <translation>День ро&amp;ждения</translation>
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
        <translation>Пс&amp;евдоним</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>&amp;2 BBS Info</source>
        <translation>&amp;2 Сведения о BBS</translation>
    </message>
    <message>
        <source>Proto&amp;col</source>
        <translation>П&amp;ротокол</translation>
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
        <translation>П&amp;олучено</translation>
    </message>
    <message>
        <source>Downloads (&amp;Kb)</source>
        <translation>Полу&amp;чено (Кб)</translation>
    </message>
    <message>
        <source>Toda&amp;y (Kb)</source>
        <translation>Сегодня (К&amp;б)</translation>
    </message>
    <message>
        <source>Up&amp;loads</source>
        <translation>О&amp;тправлено</translation>
    </message>
    <message>
        <source>Upload&amp;s (Kb)</source>
        <translation>Отправ&amp;лено (Кб)</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Первый вход</translation>
    </message>
    <message>
        <source>&amp;Total time</source>
        <translation>Общее &amp;время</translation>
    </message>
    <message>
        <source>Time used t&amp;oday</source>
        <translation>Время &amp;за сегодня</translation>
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
        <translation>Открыть файл</translation>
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
        <translation>Параметры</translation>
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
        <translation>&amp;Параметры...</translation>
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
        <translation>Найти &amp;далее </translation>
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
        <translation>Параметры...</translation>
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
        <source>User bases (*.brv)</source>
        <translation>Базы пользователей (*.brv)</translation>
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

Ваши изменения не потеряны: при сохранении программа спросит, заменять ли файл.</translation>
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
        <source>Select &amp;All</source>
        <translation>Выделить в&amp;сё</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Export Shown Users...</source>
        <translation>&amp;Экспорт показанных пользователей...</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>Remove %1 users?</source>
        <translation>Удалить пользователей (%1)?</translation>
    </message>
    <message>
        <source>Cut %1 users</source>
        <translation>вырезание пользователей (%1)</translation>
    </message>
    <message>
        <source>Remove %1 users</source>
        <translation>удаление пользователей (%1)</translation>
    </message>
    <message>
        <source>The users could not be put on the clipboard</source>
        <translation>Не удалось поместить пользователей в буфер обмена</translation>
    </message>
    <message>
        <source>The users on the clipboard are damaged</source>
        <translation>Пользователи в буфере обмена повреждены</translation>
    </message>
    <message>
        <source>Paste %1 users</source>
        <translation>вставку пользователей (%1)</translation>
    </message>
    <message>
        <source>%1 of %2 users pasted.</source>
        <translation>Вставлено пользователей: %1 из %2.</translation>
    </message>
    <message>
        <source>Already in the base: %1</source>
        <translation>Уже есть в базе: %1</translation>
    </message>
    <message>
        <source>Beyond the limit of %1 users: %2</source>
        <translation>Сверх предела в %1 пользователей: %2</translation>
    </message>
    <message>
        <source>Export Shown Users</source>
        <translation>Экспорт показанных пользователей</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text user file (*.bbs)</source>
        <translation>Текстовый файл пользователей (*.bbs)</translation>
    </message>
    <message>
        <source>No room for a temporary file</source>
        <translation>Нет места для временного файла</translation>
    </message>
    <message>
        <source>Set &amp;Field...</source>
        <translation>&amp;Задать поле...</translation>
    </message>
    <message>
        <source>%1 takes a whole number.</source>
        <translation>Поле «%1» принимает целое число.</translation>
    </message>
    <message>
        <source>The number is too large for %1.</source>
        <translation>Число слишком велико для поля «%1».</translation>
    </message>
    <message>
        <source>%1 takes a date as YYYY-MM-DD.</source>
        <translation>Поле «%1» принимает дату в виде ГГГГ-ММ-ДД.</translation>
    </message>
    <message>
        <source>%1 takes one of its items, by name or number.</source>
        <translation>Поле «%1» принимает одно из своих значений, по имени или номеру.</translation>
    </message>
    <message>
        <source>%1 takes yes or no.</source>
        <translation>Поле «%1» принимает yes или no.</translation>
    </message>
    <message>
        <source>User name should be filled</source>
        <translation>Нужно указать имя пользователя</translation>
    </message>
    <message>
        <source>%1 cannot be set.</source>
        <translation>Поле «%1» задать нельзя.</translation>
    </message>
    <message>
        <source>Two users would have the name %1.</source>
        <translation>У двух пользователей было бы имя %1.</translation>
    </message>
    <message>
        <source>Set %1 of %2</source>
        <translation>изменение поля «%1» у «%2»</translation>
    </message>
    <message>
        <source>Set %1 of %2 users</source>
        <translation>изменение поля «%1» у пользователей (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n users</source>
        <translation>
            <numerusform>%1 из %n пользователя</numerusform>
            <numerusform>%1 из %n пользователей</numerusform>
            <numerusform>%1 из %n пользователей</numerusform>
        </translation>
    </message>
    <message>
        <source>No field is named %1</source>
        <translation>Нет поля с именем %1</translation>
    </message>
    <message>
        <source>A value is missing after %1</source>
        <translation>После %1 не хватает значения</translation>
    </message>
    <message>
        <source>A field name is missing before %1</source>
        <translation>Перед %1 не хватает имени поля</translation>
    </message>
    <message>
        <source>A condition is missing</source>
        <translation>Не хватает условия</translation>
    </message>
    <message>
        <source>A condition is missing after %1</source>
        <translation>После %1 не хватает условия</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>У %1 нет пары %2</translation>
    </message>
    <message>
        <source>A quote has no end</source>
        <translation>Кавычка не закрыта</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 — не число</translation>
    </message>
    <message>
        <source>%1: %2 is not a date (YYYY-MM-DD, YYYY-MM or YYYY)</source>
        <translation>%1: %2 — не дата (ГГГГ-ММ-ДД, ГГГГ-ММ или ГГГГ)</translation>
    </message>
    <message>
        <source>%1: %2 is none of 1, 0, yes, no, true, false, on, off</source>
        <translation>%1: %2 — не одно из 1, 0, yes, no, true, false, on, off</translation>
    </message>
    <message>
        <source>%1 holds no text to look in with %2</source>
        <translation>В поле %1 нет текста для поиска через %2</translation>
    </message>
    <message>
        <source>%1 has no order for %2</source>
        <translation>У поля %1 нет порядка для %2</translation>
    </message>
    <message>
        <source>Conditions nest too deeply</source>
        <translation>Слишком глубокая вложенность условий</translation>
    </message>
    <message>
        <source>Show only the users whose name, alias, location or organization contains this text, or those that meet conditions such as calls&lt;3 &quot;last date&quot;&lt;2019-01-01 (Ctrl+K)</source>
        <translation>Показать только пользователей, у которых имя, псевдоним, город или организация содержат этот текст, или тех, кто отвечает условиям вроде звонков&lt;3 &quot;последний вход&quot;&lt;2019-01-01 (Ctrl+K)</translation>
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
        <translation>Параметры</translation>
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
    <message>
        <source>Code pa&amp;ges (DOS/Windows):</source>
        <translation>Кодовые с&amp;траницы (DOS/Windows):</translation>
    </message>
</context>
<context>
    <name>TSetFieldDialog</name>
    <message>
        <source>Set Field</source>
        <translation>Задать поле</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Поле:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Значение:</translation>
    </message>
    <message>
        <source>A value for the field of %1 selected users.</source>
        <translation>Значение поля для выделенных пользователей (%1).</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the two-letter code of the language of this translation</comment>
        <translation>ru</translation>
    </message>
    <message>
        <source>A name, capitalised, up to %1 characters.</source>
        <translation>Имя, с заглавных букв, не длиннее %1 символов.</translation>
    </message>
    <message>
        <source>A text, up to %1 characters.</source>
        <translation>Текст не длиннее %1 символов.</translation>
    </message>
    <message>
        <source>A date as YYYY-MM-DD, or nothing for none.</source>
        <translation>Дата в виде ГГГГ-ММ-ДД; пусто — без даты.</translation>
    </message>
    <message>
        <source>A whole number.</source>
        <translation>Целое число.</translation>
    </message>
    <message>
        <source>Minutes, a whole number.</source>
        <translation>Минуты, целое число.</translation>
    </message>
    <message>
        <source>One of: %1.</source>
        <translation>Одно из: %1.</translation>
    </message>
    <message>
        <source>yes or no, 1 or 0.</source>
        <translation>yes или no, 1 или 0.</translation>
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
        <translation>Сведения о &amp;BBS</translation>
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
        <translation>&amp;Получено</translation>
    </message>
    <message>
        <source>Downloads (&amp;Kb)</source>
        <translation>Получено (&amp;Кб)</translation>
    </message>
    <message>
        <source>Toda&amp;y (Kb)</source>
        <translation>&amp;Сегодня (Кб)</translation>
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
        <translation>Отп&amp;равлено</translation>
    </message>
    <message>
        <source>Upload&amp;s (Kb)</source>
        <translation>Отпр&amp;авлено (Кб)</translation>
    </message>
    <message>
        <source>Time used tod&amp;ay</source>
        <translation>Время &amp;за сегодня</translation>
    </message>
    <message>
        <source>&amp;Total time</source>
        <translation>Общее &amp;время</translation>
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
