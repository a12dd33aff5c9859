#include "lessons/lesson_writer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include "heapview/picture/save_file.h"

namespace lessons {
namespace {

// A text as JSON writes it, quotes and escapes included, by Qt's own writer.
QByteArray Encoded(const QString& text) {
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

}  // namespace

QByteArray LessonText(const Lesson& lesson) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(256 + 48 * lesson.Presses.size()));
    const auto field = [&out](const char* name, const QByteArray& value) {
        out.append("  \"").append(name).append("\": ").append(value).append(",\n");
    };
    out.append("{\n");
    field("format", Encoded(QLatin1String(kLessonFormat)));
    field("version", QByteArray::number(kLessonVersion));
    field("program", Encoded(lesson.Program));
    field("title", Encoded(lesson.Title));
    field("note", Encoded(lesson.Note));
    if (lesson.Random) {
        field("seed", QByteArray::number(lesson.Random->Seed));
        field("drawn", QByteArray::number(static_cast<qulonglong>(lesson.Random->Drawn)));
    }
    if (!lesson.Planned.empty()) {
        QByteArray values = "[";
        for (std::size_t i = 0; i < lesson.Planned.size(); ++i)
            values.append(i ? ", " : "").append(QByteArray::number(lesson.Planned[i]));
        field("values", values.append(']'));
    }
    out.append("  \"presses\": [");
    // A lesson names a few buttons many times over: each is encoded once.
    QHash<QString, QByteArray> buttons;
    for (std::size_t i = 0; i < lesson.Presses.size(); ++i) {
        const Press& press = lesson.Presses[i];
        auto button = buttons.find(press.Button);
        if (button == buttons.end()) button = buttons.insert(press.Button, Encoded(press.Button));
        out.append(i ? ",\n    {\"button\": " : "\n    {\"button\": ").append(*button);
        if (press.Value) out.append(", \"value\": ").append(QByteArray::number(*press.Value));
        if (!press.Recorded) out.append(", \"recorded\": false");
        out.append('}');
    }
    out.append(lesson.Presses.empty() ? "]\n}\n" : "\n  ]\n}\n");
    return out;
}

QString SaveLesson(const Lesson& lesson, const QString& path) {
    QSaveFile file(path);
    if (QString failed = heapview::OpenWhole(file, path); !failed.isEmpty()) return failed;
    const QByteArray text = LessonText(lesson);
    if (file.write(text) != text.size()) return heapview::CannotWrite(path, file.errorString());
    return heapview::CommitWhole(file, path);
}

}  // namespace lessons
