// What a PDF the programs write holds, as a reader sees it: its pages, counted
// in the file, and its text, read out by pdftotext (Debian's poppler-utils).
// Where pdftotext is not there (the Windows tests under Wine), a test that
// needs the text skips, saying why.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <optional>

namespace testing_support {

inline int PdfPageCount(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString pdf = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(pdf.startsWith(QLatin1String("%PDF")));
    return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

inline bool HavePdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// The text of the pages from `first` to `last` (counted from 1; 0 for the
// last page of the file), as one string in UTF-8, or nothing where it cannot
// be read.
inline std::optional<QString> PdfText(const QString& path, int first = 1, int last = 0) {
    QProcess tool;
    // Laid out as on the page, a line of the page a line of text, so that a
    // row of a table or the options of a question stay together.
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                          QStringLiteral("-f"), QString::number(first)};
    if (last > 0) arguments << QStringLiteral("-l") << QString::number(last);
    arguments << path << QStringLiteral("-");
    tool.start(QStringLiteral("pdftotext"), arguments);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << path.toStdString() << ": "
                      << tool.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The words of a text with its line breaks and runs of spaces made single
// spaces: pdftotext breaks lines where the page wraps them.
inline QString Flowing(const QString& text) { return text.simplified(); }

}  // namespace testing_support

// Skips the test where pdftotext is not on the PATH.
#define SKIP_WITHOUT_PDFTOTEXT()                                                                             \
    do {                                                                                                     \
        if (!testing_support::HavePdfToText())                                                               \
            GTEST_SKIP() << "pdftotext (Debian's poppler-utils) is not installed: the PDF's text is not read"; \
    } while (false)
