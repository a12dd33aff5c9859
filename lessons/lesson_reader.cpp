/*
 * Turns the bytes of a lesson file into a checked Lesson, or into one Czech message that says what
 * is wrong and, where it is known, at which line and column. ReadLessonBytes fetches the file
 * within the size bound, and ReadLesson takes its bytes through the nesting check, Qt's parser,
 * the check for repeated fields and then ReadFields. Qt's JSON values carry no position, so a
 * JsonPlaces made from the same text gives the place of a value by its path, such as
 * "presses/0/value". The field functions share one Reader, which keeps the first refusal; they
 * return early on a fault, and ReadLesson then drops the half-filled Lesson.
 */
#include "lessons/lesson_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/json_places.h"
#include "lessons/known_programs.h"

namespace lessons {
namespace {

QString Quoted(const QString& text) { return QStringLiteral("„") + text + QStringLiteral("“"); }

QString QuotedList(const QStringList& texts) {
    QStringList quoted;
    for (const QString& text : texts) quoted << Quoted(text);
    return quoted.join(QStringLiteral(", "));
}

// A value as a teacher would recognise it in the file.
QString Shown(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Seventeen significant digits tell any two doubles apart, so a number just off a whole one is
    // not shown rounded to it; 2.5 still comes out as "2.5".
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', 17);
    // Cut to 40 so that a long text in the wrong place does not swamp the message.
    case QJsonValue::String: return QStringLiteral("text ") + Quoted(value.toString().left(40));
    case QJsonValue::Array: return QStringLiteral("seznam [ ]");
    case QJsonValue::Object: return QStringLiteral("objekt { }");
    default: return QStringLiteral("nic");
    }
}

// Gives the reason alone; ReadLesson puts the line and column before it. The default also takes
// error codes not listed here.
QString SyntaxFault(QJsonParseError::ParseError error) {
    switch (error) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("čekám „,“ a další pole, nebo „}“ na konci objektu");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("za názvem pole chybí „:“");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("čekám „,“ a další hodnotu, nebo „]“ na konci seznamu");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("mezi hodnotami chybí „,“");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("tady nemůže být, co tu je: čekám číslo, text v uvozovkách, true, false, null, „[“ nebo „{“");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("soubor končí uprostřed čísla");
    case QJsonParseError::IllegalNumber: return QStringLiteral("neplatné číslo");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("neplatný znak za „\\“ v textu");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("text není v kódování UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("text v uvozovkách nemá konec");
    case QJsonParseError::MissingObject: return QStringLiteral("lekce musí být objekt ve složených závorkách { }");
    case QJsonParseError::DeepNesting: return QStringLiteral("vnoření je příliš hluboké");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("soubor je příliš velký");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("za koncem lekce ještě něco je");
    default: return QStringLiteral("soubor není platný JSON");
    }
}

// Where the fault lies: Qt's parser names the place after the token it
// could not take, and the place itself for what it finds inside a text or
// after the end.
qsizetype FaultAt(const QJsonParseError& error) {
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::MissingNameSeparator:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::MissingValueSeparator:
    case QJsonParseError::IllegalValue:
    // One back from the offset lands on the refused token; the lower bound of 0 keeps an offset of
    // 0 from turning negative.
    case QJsonParseError::MissingObject: return std::max<qsizetype>(error.offset - 1, 0);
    default: return error.offset;
    }
}

// The checks of one text, each naming the place of the value it refuses.
class Reader {
public:
    // The places are held by reference and must outlive the reader; ReadLesson declares them
    // before it.
    explicit Reader(const JsonPlaces& places) : places_(places) {}

    // The error text itself is the flag, so a refusal must come with a non-empty reason.
    bool Failed() const { return !error_.isEmpty(); }
    const QString& Error() const { return error_; }

    // "řádek 3, sloupec 14 (stisk 2)", as much of it as is known.
    QString Where(const std::string& path, const QString& what) const {
        // Any part may be missing: with no place known the result is `what` alone, with no `what`
        // the bare place, and with neither an empty string, which Refuse then leaves out together
        // with its colon.
        QString where;
        if (const auto at = places_.ValueAt(path)) {
            const TextPlace place = places_.PlaceOf(*at);
            where = QStringLiteral("řádek %1, sloupec %2").arg(place.Line).arg(place.Column);
        }
        if (what.isEmpty()) return where;
        return where.isEmpty() ? what : where + QStringLiteral(" (") + what + QStringLiteral(")");
    }
    void Refuse(const std::string& path, const QString& what, const QString& why) {
        // The first refusal stands. Callers may therefore go on after a fault without a later one,
        // perhaps caused by the first, replacing the message.
        if (Failed()) return;
        const QString where = Where(path, what);
        error_ = (where.isEmpty() ? QString() : where + QStringLiteral(": ")) + why;
    }

    // A whole number from min to max, or a refusal.
    std::optional<qint64> Whole(const QJsonValue& value, const std::string& path, const QString& what, qint64 min,
                                qint64 max) {
        const double number = value.toDouble();
        // The range is compared as doubles before the cast, since casting a number such as 1e300
        // to qint64 is undefined. 3.0 passes as 3; 2.5 fails because its floor is 2.
        if (value.isDouble() && std::floor(number) == number && number >= static_cast<double>(min) &&
            number <= static_cast<double>(max))
            return static_cast<qint64>(number);
        Refuse(path, what,
               QStringLiteral("čekám celé číslo od %1 do %2, je tu %3").arg(min).arg(max).arg(Shown(value)));
        return std::nullopt;
    }
    // Gives the text unchanged, or refuses and gives nothing. An empty text passes here, so a
    // field that must not be empty needs a check of its own, as the title has.
    std::optional<QString> Text(const QJsonValue& value, const std::string& path, const QString& what,
                                qsizetype most) {
        if (!value.isString()) {
            Refuse(path, what, QStringLiteral("čekám text v uvozovkách, je tu %1").arg(Shown(value)));
            return std::nullopt;
        }
        const QString text = value.toString();
        // The length is in QString's UTF-16 units, and a text of exactly `most` units is still
        // taken.
        if (text.size() > most) {
            Refuse(path, what, QStringLiteral("text je delší než %1 znaků").arg(most));
            return std::nullopt;
        }
        return text;
    }
    // Names every member an object may have; any other is refused.
    void OnlyKnown(const QJsonObject& object, const std::string& path, const QString& what,
                   const QStringList& known) {
        // The loop runs on after an unknown member, but Refuse keeps the first one met. Nothing is
        // returned, so the caller has to ask Failed.
        for (auto member = object.begin(); member != object.end(); ++member)
            if (!known.contains(member.key())) {
                // A member of the root has its bare name for a path, without a leading slash; one
                // in the third press becomes "presses/2/colour".
                const std::string at = path.empty() ? member.key().toStdString() : path + "/" + member.key().toStdString();
                // At the root `what` is empty and the field names itself; inside a press the
                // caller's "stisk 3" is kept, as it tells more.
                Refuse(at, what.isEmpty() ? QStringLiteral("pole ") + Quoted(member.key()) : what,
                       QStringLiteral("neznámé pole %1; znám jen %2").arg(Quoted(member.key()), QuotedList(known)));
            }
    }

private:
    const JsonPlaces& places_;
    QString error_;
};

QString FieldName(const char* name) { return QStringLiteral("pole ") + Quoted(QLatin1String(name)); }

// Appends the presses in file order, which is the order PlayLesson clicks them in. On a fault the
// presses before it stay in the lesson, so the caller must look at the reader before using it.
void ReadPresses(Reader& reader, const QJsonValue& value, const LessonFor& opening, Lesson& lesson) {
    if (!value.isArray()) {
        reader.Refuse("presses", FieldName("presses"),
                      QStringLiteral("čekám seznam stisků v [ ], je tu %1").arg(Shown(value)));
        return;
    }
    const QJsonArray presses = value.toArray();
    // Checked before the reserve, so the memory set aside is bounded too. An empty list is
    // accepted.
    if (static_cast<std::size_t>(presses.size()) > kMaxPresses) {
        reader.Refuse("presses", FieldName("presses"),
                      QStringLiteral("lekce má %1 stisků, smí jich mít nejvýš %2").arg(presses.size()).arg(kMaxPresses));
        return;
    }
    lesson.Presses.reserve(static_cast<std::size_t>(presses.size()));
    // The Failed test is what stops the loop after an unknown member, because OnlyKnown does not
    // return its verdict.
    for (qsizetype i = 0; i < presses.size() && !reader.Failed(); ++i) {
        const std::string path = "presses/" + std::to_string(i);
        // Paths count from 0 and messages from 1: the press at "presses/1" is told as "stisk 2".
        const QString what = QStringLiteral("stisk %1").arg(i + 1);
        if (!presses[i].isObject()) {
            reader.Refuse(path, what, QStringLiteral("čekám stisk v { }, je tu %1").arg(Shown(presses[i])));
            return;
        }
        const QJsonObject fields = presses[i].toObject();
        reader.OnlyKnown(fields, path, what, {QStringLiteral("button"), QStringLiteral("value"), QStringLiteral("recorded")});
        Press press;
        if (!fields.contains(QLatin1String("button"))) {
            reader.Refuse(path, what, QStringLiteral("chybí pole „button“, které tlačítko bylo stisknuto"));
            return;
        }
        const auto button = reader.Text(fields[QLatin1String("button")], path + "/button", what, kMaxButton);
        if (!button) return;
        // An empty list of buttons means the form is not known, as when the launcher reads a
        // lesson without a LessonFor. The name is then bound only by its length, and the program
        // that opens the lesson checks it against its own buttons.
        if (!opening.Buttons.isEmpty() && !opening.Buttons.contains(*button)) {
            reader.Refuse(path + "/button", what,
                          QStringLiteral("tlačítko %1 program %2 nemá; má jen %3")
                              .arg(Quoted(*button), opening.Program, QuotedList(opening.Buttons)));
            return;
        }
        press.Button = *button;
        // A missing value is allowed and leaves press.Value unset, so that PlayLesson plans
        // nothing for the click. A null is not the same as missing: the field is there, and Whole
        // refuses it.
        if (fields.contains(QLatin1String("value"))) {
            const auto taken = reader.Whole(fields[QLatin1String("value")], path + "/value", what, frame::kMinValue,
                                            frame::kMaxValue);
            if (!taken) return;
            press.Value = static_cast<int>(*taken);
        }
        // Without the field the press keeps the default that Press gives it.
        if (fields.contains(QLatin1String("recorded"))) {
            const QJsonValue recorded = fields[QLatin1String("recorded")];
            if (!recorded.isBool()) {
                reader.Refuse(path + "/recorded", what,
                              QStringLiteral("„recorded“ je true nebo false, je tu %1").arg(Shown(recorded)));
                return;
            }
            press.Recorded = recorded.toBool();
        }
        lesson.Presses.push_back(std::move(press));
    }
}

// Reads the values still planned after the last press; PlayLesson plans them once the presses are
// done. They have the same range as the value of a press.
void ReadValues(Reader& reader, const QJsonValue& value, Lesson& lesson) {
    if (!value.isArray()) {
        reader.Refuse("values", FieldName("values"),
                      QStringLiteral("čekám seznam hodnot v [ ], je tu %1").arg(Shown(value)));
        return;
    }
    const QJsonArray values = value.toArray();
    if (static_cast<std::size_t>(values.size()) > kMaxPlanned) {
        reader.Refuse("values", FieldName("values"),
                      QStringLiteral("naplánováno je %1 hodnot, smí jich být nejvýš %2").arg(values.size()).arg(kMaxPlanned));
        return;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        // The second item has the path "values/1" and is told as "2. naplánovaná hodnota".
        const auto planned = reader.Whole(values[i], "values/" + std::to_string(i),
                                          QStringLiteral("%1. naplánovaná hodnota").arg(i + 1), frame::kMinValue,
                                          frame::kMaxValue);
        if (!planned) return;
        lesson.Planned.push_back(static_cast<int>(*planned));
    }
}

// Sets where the random values go on: the seed and how many were drawn from it. With no seed
// lesson.Random stays unset, and PlayLesson then does not fix the generator's position.
void ReadRandom(Reader& reader, const QJsonObject& root, Lesson& lesson) {
    const bool seed = root.contains(QLatin1String("seed"));
    if (!seed) {
        // A count of draws has no meaning without the seed they were drawn from, so it is refused
        // rather than ignored.
        if (root.contains(QLatin1String("drawn")))
            reader.Refuse("drawn", FieldName("drawn"), QStringLiteral("„drawn“ platí jen spolu se „seed“"));
        return;
    }
    // 4294967295 is the largest 32-bit unsigned number, so the cast below loses nothing.
    const auto number = reader.Whole(root[QLatin1String("seed")], "seed", FieldName("seed"), 0, 4294967295);
    if (!number) return;
    // Without "drawn" the position stays at 0, the start of the seed's sequence.
    frame::GeneratorPosition position{static_cast<std::uint32_t>(*number), 0};
    if (root.contains(QLatin1String("drawn"))) {
        const auto drawn = reader.Whole(root[QLatin1String("drawn")], "drawn", FieldName("drawn"), 0,
                                        static_cast<qint64>(kMaxPresses));
        if (!drawn) return;
        position.Drawn = static_cast<std::uint64_t>(*drawn);
    }
    // Set last, so a refused "drawn" leaves no position with the seed alone.
    lesson.Random = position;
}

// The order of the checks decides which fault is told. Format and version come before the rest, so
// that a file of another kind or a newer lesson is named as such and not blamed for an unknown
// field.
void ReadFields(Reader& reader, const QJsonObject& root, const LessonFor& opening, Lesson& lesson) {
    const QJsonValue format = root[QLatin1String("format")];
    // A missing field and one that is no text both read as an empty string here; the message below
    // tells the two apart by asking whether the field is there.
    if (format.toString() != QLatin1String(kLessonFormat)) {
        reader.Refuse("format", {},
                      root.contains(QLatin1String("format"))
                          ? QStringLiteral("soubor není lekce: pole „format“ má být „%1“, je tu %2")
                                .arg(QLatin1String(kLessonFormat), Shown(format))
                          : QStringLiteral("soubor není lekce: chybí v něm pole „format“: „%1“")
                                .arg(QLatin1String(kLessonFormat)));
        return;
    }
    if (!root.contains(QLatin1String("version"))) {
        reader.Refuse("", {}, QStringLiteral("chybí pole „version“, verze lekce"));
        return;
    }
    const QJsonValue versionValue = root[QLatin1String("version")];
    const double version = versionValue.toDouble();
    // Just whole numbers above the known version get the advice to use newer programs. A text or a
    // fraction falls through to Whole below, which also refuses anything under 1.
    if (versionValue.isDouble() && std::floor(version) == version && version > kLessonVersion) {
        reader.Refuse("version", FieldName("version"),
                      QStringLiteral("lekce je ve verzi %1, tento program čte lekce do verze %2; otevřete ji novější "
                                     "verzí programů")
                          .arg(version, 0, 'f', 0)
                          .arg(kLessonVersion));
        return;
    }
    if (!reader.Whole(versionValue, "version", FieldName("version"), 1, kLessonVersion)) return;
    // The names here must match those read below and in ReadRandom: a new field missing from this
    // list would be refused before it is read.
    reader.OnlyKnown(root, "", {},
                     {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("program"),
                      QStringLiteral("title"), QStringLiteral("note"), QStringLiteral("seed"), QStringLiteral("drawn"),
                      QStringLiteral("values"), QStringLiteral("presses")});
    if (reader.Failed()) return;

    if (!root.contains(QLatin1String("program"))) return reader.Refuse("", {}, QStringLiteral("chybí pole „program“, pro který program lekce je"));
    const auto program = reader.Text(root[QLatin1String("program")], "program", FieldName("program"), kMaxButton);
    if (!program) return;
    // Checked even when no program is set in `opening`, because the launcher makes the name of the
    // executable it starts from this field.
    if (!IsKnownProgram(*program))
        return reader.Refuse("program", FieldName("program"),
                             QStringLiteral("program %1 neznám; lekce může být pro %2")
                                 .arg(Quoted(*program), KnownPrograms().join(QStringLiteral(", "))));
    // An empty opening.Program takes a lesson for any known program; a program opening a lesson
    // for itself takes its own.
    if (!opening.Program.isEmpty() && *program != opening.Program)
        return reader.Refuse("program", FieldName("program"),
                             QStringLiteral("lekce je pro program %1, ne pro %2; otevřete ji v programu %1")
                                 .arg(*program, opening.Program));
    lesson.Program = *program;

    if (!root.contains(QLatin1String("title"))) return reader.Refuse("", {}, QStringLiteral("chybí pole „title“, název lekce"));
    const auto title = reader.Text(root[QLatin1String("title")], "title", FieldName("title"), kMaxTitle);
    if (!title) return;
    // Trimmed just for the test: a title of spaces is refused, while spaces around a real title
    // are kept.
    if (title->trimmed().isEmpty()) return reader.Refuse("title", FieldName("title"), QStringLiteral("název lekce je prázdný"));
    if (title->contains(u'\n') || title->contains(u'\r'))
        return reader.Refuse("title", FieldName("title"), QStringLiteral("název lekce má být na jednom řádku"));
    lesson.Title = *title;
    // The note is optional and, unlike the title, may be empty or run over several lines.
    if (root.contains(QLatin1String("note"))) {
        const auto note = reader.Text(root[QLatin1String("note")], "note", FieldName("note"), kMaxNote);
        if (!note) return;
        lesson.Note = *note;
    }

    ReadRandom(reader, root, lesson);
    // ReadRandom returns nothing, so its refusal is looked for here and again below, where
    // "values" may be absent.
    if (root.contains(QLatin1String("values")) && !reader.Failed()) ReadValues(reader, root[QLatin1String("values")], lesson);
    if (reader.Failed()) return;
    if (!root.contains(QLatin1String("presses"))) return reader.Refuse("", {}, QStringLiteral("chybí pole „presses“, seznam stisků"));
    ReadPresses(reader, root[QLatin1String("presses")], opening, lesson);
}

}  // namespace

// Goes from the cheapest check to the dearest: size, emptiness, nesting, syntax, repeated fields,
// then the fields themselves. Gives either a whole lesson with an empty error or no lesson and a
// reason.
LessonReading ReadLesson(const QByteArray& bytes, const LessonFor& opening) {
    if (bytes.size() > kMaxFileBytes)
        return {std::nullopt, QStringLiteral("soubor je větší než %1 MB, tak velká lekce být nemůže").arg(kMaxFileBytes >> 20)};
    // A byte order mark, as some editors write it, is no part of the text.
    const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    if (text.trimmed().isEmpty()) return {std::nullopt, QStringLiteral("soubor je prázdný")};

    // Made from the text without its byte order mark, the same bytes Qt's parser gets, so that the
    // parser's offsets and these places agree.
    const JsonPlaces places(text, kMaxNesting);
    const auto placed = [&](qsizetype offset, const QString& why) {
        const TextPlace place = places.PlaceOf(offset);
        return QStringLiteral("řádek %1, sloupec %2: %3").arg(place.Line).arg(place.Column).arg(why);
    };
    // Asked before Qt parses, so that the message can name this reader's own limit and the place
    // where it is passed.
    if (const auto deep = places.TooDeep())
        return {std::nullopt, placed(*deep, QStringLiteral("vnoření je hlubší než %1 úrovní").arg(kMaxNesting))};

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Cut short: open where the text ends, and the parser stopped there.
        qsizetype end = text.size();
        while (end > 0 && QChar::isSpace(static_cast<unsigned char>(text[end - 1]))) --end;
        // Both conditions are needed: an unfinished text may also have an earlier fault, which is
        // then told at its own place. For `{"a":1` and a line break, size is 7 and end is 6, so an
        // offset of 5 or more counts as stopping at the end.
        if (places.Unfinished() && error.offset >= end - 1)
            return {std::nullopt, placed(text.size(), QStringLiteral("soubor končí předčasně, lekce v něm není celá"))};
        return {std::nullopt, placed(FaultAt(error), SyntaxFault(error.error))};
    }
    if (!document.isObject())
        return {std::nullopt, QStringLiteral("soubor není lekce: lekce je objekt ve složených závorkách { }")};
    // A QJsonObject holds one value for a name, so a field written twice can no longer be seen in
    // the document; it has to be found in the text.
    if (const auto twice = places.Duplicate())
        return {std::nullopt,
                placed(twice->At, QStringLiteral("pole %1 je tu podruhé").arg(Quoted(QString::fromStdString(twice->Path))))};

    Reader reader(places);
    Lesson lesson;
    ReadFields(reader, document.object(), opening, lesson);
    // The lesson may be partly filled by now; it is dropped here and does not reach the caller.
    if (reader.Failed()) return {std::nullopt, reader.Error()};
    return {std::move(lesson), {}};
}

// Gives the raw bytes, byte order mark included, and judges nothing of what they say; that is left
// to ReadLesson. The file closes with the QFile on each way out.
FileReading ReadLessonBytes(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {std::nullopt, QStringLiteral("soubor neexistuje")};
    if (info.isDir()) return {std::nullopt, QStringLiteral("je to složka, ne soubor lekce")};
    // Tested before reading, so an oversized file is not loaded. The shift by 20 turns bytes into
    // units of 1048576 for the message.
    if (info.size() > kMaxFileBytes)
        return {std::nullopt, QStringLiteral("soubor je větší než %1 MB, tak velká lekce být nemůže").arg(kMaxFileBytes >> 20)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, QStringLiteral("soubor nejde číst (chybí právo ke čtení?)")};
    // One byte past the bound tells a file that grew since it was looked at.
    QByteArray text = file.read(kMaxFileBytes + 1);
    // A read that fails midway can still return the bytes it got, so the error is asked for;
    // without this a torn file would be told as a syntax fault.
    if (file.error() != QFileDevice::NoError) return {std::nullopt, QStringLiteral("soubor nejde dočíst")};
    // May be one byte over the bound when the file grew; ReadLesson's own size check then refuses
    // it.
    return {std::move(text), {}};
}

}  // namespace lessons
