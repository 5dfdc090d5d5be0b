// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "samplebase.h"

#include <iterator>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/ansitext.h"
#include "platform/codepages.h"
#include "userbase/dates.h"

namespace {

// splitmix64: a fixed generator, so that a seed gives the same base with every library.
class TRandom
{
public:
    explicit TRandom(std::uint64_t Seed)
        : State_(Seed)
    { }

    // The state moves on by a fixed step, and the mixing works on a copy that is not fed back.
    // Sums and products rely on unsigned arithmetic wrapping at 2^64. Equal seeds give equal
    // sequences, so a result depends on how many numbers were drawn before it.
    std::uint64_t Next()
    {
        std::uint64_t Z = (State_ += 0x9E3779B97F4A7C15ull);
        Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
        Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
        return Z ^ (Z >> 31);
    }
    // A number in Low .. High, both included.
    std::int64_t Range(std::int64_t Low, std::int64_t High)
    {
        // The remainder lies in 0 .. High - Low: for Range(1, 6) a drawn 13 gives 13 % 6 = 1 and
        // so 2. High must not be below Low, since a span of 0 would divide by zero. A number is
        // used up even when both bounds are equal.
        return Low + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(High - Low + 1));
    }
    // 30 holds for the numbers 1 .. 30 out of 100; 0 never holds and 100 always does, though a
    // number is drawn all the same.
    bool Chance(int Percent) { return Range(1, 100) <= Percent; }
    // The array comes by reference, so its length is known from its type and a table can grow
    // without a count to keep up. The result refers into the table itself.
    template<typename T, std::size_t N> const T &Pick(const T (&Items)[N])
    {
        return Items[Range(0, N - 1)];
    }

private:
    std::uint64_t State_;
};

// A text in its own letters and in Latin letters for the pages that lack them.
struct TLocalText
{
    // Native is UTF-16 and has to be converted; Latin is plain ASCII in all the tables and is used
    // as it stands.
    const char16_t *Native;
    const char *Latin;
};

// Sends each character to the selected page and back; one that the page lacks does not return as
// itself. Under 1252 the ë of Zoë comes back, while a Cyrillic letter does not. Going by single
// UTF-16 units is enough, as the tables hold no surrogate pairs. An empty text passes.
bool Representable(std::u16string_view Text)
{
    for (const char16_t C : Text)
        if (AnsiToUnicode(UnicodeToAnsi(C)) != C)
            return false;
    return true;
}

// Decides for the whole text at once, so that the two spellings are never mixed: a single
// character missing from the page turns "Школа № 57" into "Shkola No. 57".
std::string Ansi(const TLocalText &Text)
{
    return Representable(Text.Native) ? Utf16ToAnsi(Text.Native) : std::string(Text.Latin);
}

// Only the four accented names differ between their two forms. The number and order of entries in
// this and the other tables are part of what a seed yields: adding or moving one changes the users
// made from the same seed.
const TLocalText EnglishFirstNames[] = {
    {u"James", "James"},       {u"John", "John"},        {u"Robert", "Robert"},
    {u"Michael", "Michael"},   {u"William", "William"},  {u"David", "David"},
    {u"Richard", "Richard"},   {u"Joseph", "Joseph"},    {u"Thomas", "Thomas"},
    {u"Charles", "Charles"},   {u"Mary", "Mary"},        {u"Patricia", "Patricia"},
    {u"Jennifer", "Jennifer"}, {u"Linda", "Linda"},      {u"Elizabeth", "Elizabeth"},
    {u"Barbara", "Barbara"},   {u"Susan", "Susan"},      {u"Jessica", "Jessica"},
    {u"Sarah", "Sarah"},       {u"Karen", "Karen"},      {u"Daniel", "Daniel"},
    {u"Matthew", "Matthew"},   {u"Anthony", "Anthony"},  {u"Mark", "Mark"},
    {u"Paul", "Paul"},         {u"Steven", "Steven"},    {u"Andrew", "Andrew"},
    {u"Kenneth", "Kenneth"},   {u"George", "George"},    {u"Brian", "Brian"},
    {u"Emily", "Emily"},       {u"Laura", "Laura"},      {u"Helen", "Helen"},
    {u"Nancy", "Nancy"},       {u"Lisa", "Lisa"},        {u"Donna", "Donna"},
    {u"Zo\u00EB", "Zoe"},      {u"Ren\u00E9e", "Renee"}, {u"Jos\u00E9", "Jose"},
    {u"Chlo\u00E9", "Chloe"},
};

const TLocalText EnglishLastNames[] = {
    {u"Smith", "Smith"},        {u"Johnson", "Johnson"},   {u"Williams", "Williams"},
    {u"Brown", "Brown"},        {u"Jones", "Jones"},       {u"Miller", "Miller"},
    {u"Davis", "Davis"},        {u"Wilson", "Wilson"},     {u"Anderson", "Anderson"},
    {u"Taylor", "Taylor"},      {u"Moore", "Moore"},       {u"Jackson", "Jackson"},
    {u"Martin", "Martin"},      {u"Lee", "Lee"},           {u"Thompson", "Thompson"},
    {u"White", "White"},        {u"Harris", "Harris"},     {u"Clark", "Clark"},
    {u"Lewis", "Lewis"},        {u"Robinson", "Robinson"}, {u"Walker", "Walker"},
    {u"Young", "Young"},        {u"Allen", "Allen"},       {u"King", "King"},
    {u"Wright", "Wright"},      {u"Scott", "Scott"},       {u"Green", "Green"},
    {u"Baker", "Baker"},        {u"Adams", "Adams"},       {u"Nelson", "Nelson"},
    {u"Hill", "Hill"},          {u"Campbell", "Campbell"}, {u"Mitchell", "Mitchell"},
    {u"Roberts", "Roberts"},    {u"Carter", "Carter"},     {u"Phillips", "Phillips"},
    {u"Evans", "Evans"},        {u"Turner", "Turner"},     {u"O'Brien", "O'Brien"},
    {u"Bront\u00EB", "Bronte"},
};

// Kept apart from the female names because the ending of the surname follows from the same choice
// in FillUser.
const TLocalText RussianMaleNames[] = {
    {u"Иван", "Ivan"},
    {u"Пётр", "Pyotr"},
    {u"Сергей", "Sergey"},
    {u"Алексей", "Aleksey"},
    {u"Дмитрий", "Dmitry"},
    {u"Андрей", "Andrey"},
    {u"Николай", "Nikolay"},
    {u"Михаил", "Mikhail"},
    {u"Владимир", "Vladimir"},
    {u"Юрий", "Yury"},
    {u"Борис", "Boris"},
    {u"Олег", "Oleg"},
    {u"Игорь", "Igor"},
    {u"Виктор", "Viktor"},
    {u"Павел", "Pavel"},
    {u"Евгений", "Evgeny"},
    {u"Константин", "Konstantin"},
    {u"Григорий", "Grigory"},
};

const TLocalText RussianFemaleNames[] = {
    {u"Анна", "Anna"},     {u"Мария", "Maria"},       {u"Елена", "Elena"},
    {u"Ольга", "Olga"},    {u"Наталья", "Natalya"},   {u"Татьяна", "Tatyana"},
    {u"Ирина", "Irina"},   {u"Светлана", "Svetlana"}, {u"Людмила", "Lyudmila"},
    {u"Галина", "Galina"}, {u"Юлия", "Yulia"},        {u"Ксения", "Ksenia"},
};

// Male forms; the female form adds "а" (Latin "a").
const TLocalText RussianLastNames[] = {
    {u"Петров", "Petrov"},      {u"Иванов", "Ivanov"},     {u"Смирнов", "Smirnov"},
    {u"Кузнецов", "Kuznetsov"}, {u"Попов", "Popov"},       {u"Соколов", "Sokolov"},
    {u"Лебедев", "Lebedev"},    {u"Козлов", "Kozlov"},     {u"Новиков", "Novikov"},
    {u"Морозов", "Morozov"},    {u"Волков", "Volkov"},     {u"Соловьёв", "Solovyov"},
    {u"Васильев", "Vasilyev"},  {u"Зайцев", "Zaytsev"},    {u"Павлов", "Pavlov"},
    {u"Семёнов", "Semyonov"},   {u"Голубев", "Golubev"},   {u"Виноградов", "Vinogradov"},
    {u"Богданов", "Bogdanov"},  {u"Воробьёв", "Vorobyov"}, {u"Фёдоров", "Fyodorov"},
    {u"Михайлов", "Mikhailov"}, {u"Беляев", "Belyaev"},    {u"Тарасов", "Tarasov"},
    {u"Белов", "Belov"},        {u"Комаров", "Komarov"},   {u"Орлов", "Orlov"},
    {u"Киселёв", "Kiselyov"},   {u"Макаров", "Makarov"},   {u"Андреев", "Andreev"},
};

const TLocalText EnglishLocations[] = {
    {u"London, UK", "London, UK"},
    {u"New York, NY", "New York, NY"},
    {u"Boston, MA", "Boston, MA"},
    {u"Chicago, IL", "Chicago, IL"},
    {u"Seattle, WA", "Seattle, WA"},
    {u"Toronto, ON", "Toronto, ON"},
    {u"Sydney, Australia", "Sydney, Australia"},
    {u"Dublin, Ireland", "Dublin, Ireland"},
    {u"Austin, TX", "Austin, TX"},
    {u"Montr\u00E9al, QC", "Montreal, QC"},
};

const TLocalText RussianLocations[] = {
    {u"Москва", "Moscow"},
    {u"Санкт-Петербург", "Saint Petersburg"},
    {u"Новосибирск", "Novosibirsk"},
    {u"Екатеринбург", "Yekaterinburg"},
    {u"Казань", "Kazan"},
    {u"Нижний Новгород", "Nizhny Novgorod"},
    {u"Самара", "Samara"},
    {u"Омск", "Omsk"},
    {u"Ростов-на-Дону", "Rostov-on-Don"},
    {u"Уфа", "Ufa"},
};

// The empty entry is drawn like the others, so about one English user in eight has no
// organization.
const TLocalText EnglishOrganizations[] = {
    {u"", ""},
    {u"Acme Corporation", "Acme Corporation"},
    {u"Globex", "Globex"},
    {u"Initech", "Initech"},
    {u"State University", "State University"},
    {u"FidoNet Node 2:5020/52", "FidoNet Node 2:5020/52"},
    {u"Self-employed", "Self-employed"},
    {u"Caf\u00E9 Internet", "Cafe Internet"},
};

const TLocalText RussianOrganizations[] = {
    {u"", ""},
    {u"НИИ Связи", "NII Svyazi"},
    {u"Завод \"Прогресс\"", "Zavod \"Progress\""},
    {u"МГУ", "MGU"},
    {u"Школа № 57", "Shkola No. 57"},
    {u"ООО \"Радуга\"", "OOO \"Raduga\""},
};

const TLocalText EnglishComments[] = {
    {u"", ""},
    {u"Regular caller", "Regular caller"},
    {u"Sysop's friend", "Sysop's friend"},
    {u"Wants more file areas", "Wants more file areas"},
    {u"Co-sysop of the echo area", "Co-sysop of the echo area"},
    {u"Paid for a year of access", "Paid for a year of access"},
    {u"Uploads only shareware", "Uploads only shareware"},
};

const TLocalText RussianComments[] = {
    {u"", ""},
    {u"Постоянный абонент", "Postoyanny abonent"},
    {u"Друг сисопа", "Drug sisopa"},
    {u"Просит больше файловых областей", "Prosit bolshe faylovykh oblastey"},
    {u"Модератор эхи", "Moderator ekhi"},
    {u"Оплатил доступ на год", "Oplatil dostup na god"},
};

// The address and phone fields are carried byte for byte, so they stay ASCII.
const char *EnglishStreets[] = {"High Street", "Main Street", "Elm Street", "Oak Avenue",
                                "Park Road",   "Church Lane", "Mill Road",  "Station Road"};
const char *RussianStreets[]
    = {"ul. Lenina", "pr. Mira", "ul. Gagarina", "ul. Pushkina", "ul. Sadovaya", "Nevsky pr."};
// Stems only: FillUser appends a number from 1 to 999, which makes "Neo" into, say, "Neo42".
const char *Handles[] = {"Neo",    "Phantom", "Wizard", "Cyber", "Nomad", "Ghost",
                         "Falcon", "Raven",   "Spark",  "Blade", "Echo",  "Pixel"};
// Each level is equally likely. The last two exceed 255 and need the 16 bits.
const std::uint16_t SecurityLevels[] = {1, 5, 10, 20, 50, 100, 200, 255, 1000, 32000};
const std::uint8_t ScreenLines[] = {24, 25, 50};

// Both lengths are included. One number is drawn for the length, even if the two are equal, and
// then one for each character, so characters may repeat. Alphabet must hold at least one
// character, since the index runs up to its size less 1.
std::string RandomWord(TRandom &Random, int MinLength, int MaxLength, std::string_view Alphabet)
{
    std::string Word(static_cast<std::size_t>(Random.Range(MinLength, MaxLength)), ' ');
    for (char &C : Word)
        C = Alphabet[static_cast<std::size_t>(Random.Range(0, Alphabet.size() - 1))];
    return Word;
}

// Text and not a number, so leading zeros stay: three digits may come out as "007".
std::string Digits(TRandom &Random, int Count)
{
    return RandomWord(Random, Count, Count, "0123456789");
}

// The three dates of a record all pass through here and so share one stored form.
std::int32_t StoredDay(double DayNumber)
{
    return DateToStored(DayNumber);
}

// Draws the year and month first and then a day within that month's length, so that EncodeDate is
// not given an impossible date.
std::int32_t RandomBirthDate(TRandom &Random)
{
    const int Year = static_cast<int>(Random.Range(1940, 2005));
    const int Month = static_cast<int>(Random.Range(1, 12));
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int Length = Lengths[Month - 1];
    // The table holds 28 for February; in 1996 the day is drawn from 1 .. 29, in 1997 from 1 ..
    // 28.
    if (Month == 2 && IsLeapYear(static_cast<std::uint16_t>(Year)))
        Length = 29;
    return StoredDay(EncodeDate(Year, Month, static_cast<int>(Random.Range(1, Length))));
}

// Taken holds the names in upper case, because the user list refuses names that differ only in
// case; the name returned keeps its spelling. insert tells whether the name was free and enters it
// in the same step. A third "Ivan Petrov" finds both the plain name and "Ivan Petrov 2" taken and
// becomes "Ivan Petrov 3".
std::string UniqueName(const std::string &Base, std::unordered_set<std::string> &Taken)
{
    std::string Name = Base;
    for (int Number = 2; !Taken.insert(AnsiUpperCase(Name)).second; ++Number)
        Name = Base + " " + std::to_string(Number);
    return Name;
}

// Expects a freshly made record, as Address2, BPhone, Alias and others are set only in some cases
// and would keep old contents. The draws come from one stream, so adding, removing or moving one
// changes the fields after it and the users that follow. Taken carries the names given to earlier
// users and receives this one.
void FillUser(TUserRecord &User, TRandom &Random, std::unordered_set<std::string> &Taken)
{
    // Decided once for the record: the names, the language, the place and the form of address and
    // phone all follow it.
    const bool Russian = Random.Chance(30);
    std::string First;
    std::string Last;
    if (Russian) {
        const bool Female = Random.Chance(40);
        First = Ansi(Female ? Random.Pick(RussianFemaleNames) : Random.Pick(RussianMaleNames));
        const TLocalText &Surname = Random.Pick(RussianLastNames);
        Last = Ansi(Surname);
        // The female ending must be in the same letters as the surname. Asking Representable about
        // the surname repeats the test Ansi made for it, so a Cyrillic surname gets the Cyrillic
        // letter and "Petrov" becomes "Petrova".
        if (Female)
            Last += Representable(Surname.Native) ? Utf16ToAnsi(u"а") : std::string("a");
    } else {
        First = Ansi(Random.Pick(EnglishFirstNames));
        Last = Ansi(Random.Pick(EnglishLastNames));
    }
    // The longest pair in the tables, "Konstantin Vinogradov", has 21 characters, which leaves
    // room for a number within the 36 that Name holds.
    User.Name.Assign(UniqueName(First + " " + Last, Taken));
    User.Lang.Assign(Russian ? "RUSSIAN" : "ENGLISH");
    User.Location.Assign(
        Ansi(Russian ? Random.Pick(RussianLocations) : Random.Pick(EnglishLocations)));
    User.Organization.Assign(
        Ansi(Russian ? Random.Pick(RussianOrganizations) : Random.Pick(EnglishOrganizations)));
    User.Comment.Assign(
        Ansi(Russian ? Random.Pick(RussianComments) : Random.Pick(EnglishComments)));

    const std::string House = std::to_string(Random.Range(1, 250));
    if (Russian) {
        User.Address1.Assign(std::string(Random.Pick(RussianStreets)) + ", d. " + House + ", kv. "
                             + std::to_string(Random.Range(1, 300)));
        User.Address2.Assign(std::to_string(Random.Range(100000, 699999)));
        User.Address3.Assign("Russia");
        User.HPhone.Assign("8-0" + Digits(Random, 2) + "-" + Digits(Random, 3) + "-"
                           + Digits(Random, 4));
    } else {
        User.Address1.Assign(House + " " + Random.Pick(EnglishStreets));
        if (Random.Chance(30))
            User.Address2.Assign("Apt. " + std::to_string(Random.Range(1, 99)));
        if (Random.Chance(20))
            User.Address3.Assign("PO Box " + Digits(Random, 4));
        User.HPhone.Assign("(" + Digits(Random, 3) + ")" + Digits(Random, 3) + "-"
                           + Digits(Random, 4));
    }
    // Needs HPhone to be filled already. From (123)456-7890 it keeps the first 10 characters,
    // (123)456-7, and adds three new digits; 8-012-345-6789 is cut right after its last dash.
    if (Random.Chance(60))
        User.BPhone.Assign(std::string(User.HPhone.View()).substr(0, 10) + Digits(Random, 3));

    // The alphabet leaves out l, I, O, 0 and 1, which are easily mistaken for one another.
    User.Password.Assign(
        RandomWord(Random, 6, 12, "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789"));
    if (Random.Chance(50))
        User.Alias.Assign(std::string(Random.Pick(Handles)) + std::to_string(Random.Range(1, 999)));
    std::string Flags;
    // Each letter has its own draw, so the flags come out in alphabetical order without repeats,
    // about four to a user (26 × 0.15 = 3.9), and sometimes none.
    for (char Flag = 'A'; Flag <= 'Z'; ++Flag)
        if (Random.Chance(15))
            Flags += Flag;
    User.Flags.Assign(Flags);

    User.NoCalls = static_cast<std::int32_t>(Random.Range(0, 5000));
    User.Uploads = static_cast<std::int32_t>(Random.Range(0, 500));
    User.Downloads = static_cast<std::int32_t>(Random.Range(0, 2000));
    // Worked out from the number of uploads, so that a user without uploads has 0 here too. The
    // downloads below go up to 2000 × 800 = 1,600,000, far within 32 bits.
    User.UploadsK = User.Uploads * static_cast<std::int32_t>(Random.Range(20, 800));
    User.DownloadsK = User.Downloads * static_cast<std::int32_t>(Random.Range(20, 800));
    User.TodayK = static_cast<std::int32_t>(Random.Range(0, 1000));
    User.MsgsPosted = static_cast<std::int32_t>(Random.Range(0, 3000));
    User.LastRead = static_cast<std::int32_t>(Random.Range(0, 100000));
    User.TimeUsedToday = static_cast<std::int32_t>(Random.Range(0, 5400));
    // No calls give no time; the most is 5000 × 3600 = 18,000,000.
    User.TotalTime = User.NoCalls * static_cast<std::int32_t>(Random.Range(60, 3600));

    static const double FirstDay = EncodeDate(1990, 1, 1);
    // A fixed last day and not today's, so that the dates do not depend on when the program runs.
    static const double LastDay = EncodeDate(2024, 12, 31);
    // The latest day to join is 10950 days after 1 January 1990, 25 December 2019. DaysSince is
    // thus at least 1833, and the range drawn from it below cannot be empty.
    const double Joined = FirstDay + static_cast<double>(Random.Range(0, 10950));
    const auto DaysSince = static_cast<std::int64_t>(LastDay - Joined);
    User.FirstDate = StoredDay(Joined);
    // Counted from the day of joining, so it is neither earlier than FirstDate nor later than 31
    // December 2024.
    User.LastDate = StoredDay(Joined + static_cast<double>(Random.Range(0, DaysSince)));
    User.BirthDate = RandomBirthDate(Random);

    User.MsgArea = static_cast<std::uint16_t>(Random.Range(0, 50));
    User.FileArea = static_cast<std::uint16_t>(Random.Range(0, 50));
    User.TimeCount = Random.Chance(50);
    User.More = Random.Chance(80);
    User.HotKeys = Random.Chance(60);
    // 7 is given to about 5 users in 100; the others share 0 .. 6 evenly.
    User.Protocol = static_cast<std::uint8_t>(Random.Chance(5) ? 7 : Random.Range(0, 6));
    User.Lines = Random.Pick(ScreenLines);
    User.Security = Random.Pick(SecurityLevels);
    User.Emulation = static_cast<std::int8_t>(Random.Range(0, 2));
    User.ReReadLimit = Random.Chance(20);
    User.Frames = Random.Chance(50);
    User.Guest = Random.Chance(5);
}

} // namespace

// Each call starts its own generator and its own set of names, so calls do not influence each
// other, and within one result no two names are equal, even in another case. With the same seed a
// smaller Count gives the first users of a larger one. The caller owns the records.
std::vector<std::unique_ptr<TUserRecord>> MakeSampleUsers(int Count, std::uint32_t Seed)
{
    std::vector<std::unique_ptr<TUserRecord>> Users;
    // Also keeps a negative count from the cast below, which would turn it into a huge size.
    if (Count <= 0)
        return Users;
    Users.reserve(static_cast<std::size_t>(Count));
    // One generator serves all users; seeding it anew inside the loop would repeat the same draws
    // for each of them.
    TRandom Random(Seed);
    std::unordered_set<std::string> Taken;
    for (int I = 0; I < Count; ++I) {
        auto User = std::make_unique<TUserRecord>(); // zeroed: slack and reserved bytes 0
        FillUser(*User, Random, Taken);
        Users.push_back(std::move(User));
    }
    return Users;
}
