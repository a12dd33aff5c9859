/*
 * Writes a replay as a worksheet in PDF: a heading, the structure before the operation, its code
 * and the questions, then the answers from a new page on. The drawing methods take the y to start
 * at and return the y below what they drew, and a new page starts wherever the next block would
 * not fit. Measuring uses the same fonts and widths as drawing, so room can be reserved before
 * anything is put down. The file replaces the one at the path only after the PDF is finished.
 */
#include "heapview/picture/worksheet_pdf.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <utility>

#include "heapview/model/replay_reader.h"
#include "heapview/model/worksheet.h"
#include "heapview/picture/printed_picture.h"
#include "heapview/picture/save_file.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// The PDF's resolution too, so one unit on the page is one such pixel and the type sizes below
// hold as they stand.
constexpr double kScreenDpi = 96;
constexpr double kPageMarginMm = 14;
// The structure before the operation takes at most this share of the first page.
constexpr double kPictureShare = 0.34;
constexpr double kMostFit = 1.0;
constexpr double kLeastFit = 0.5;
constexpr int kTitlePixels = 20;
constexpr int kHeadingPixels = 15;
constexpr int kLinePixels = 12;
constexpr int kCodePixels = 11;
constexpr int kQuestionPixels = 13;
// The key's type: as large as puts it on one page, down to the floor.
constexpr int kKeyPixels = 12;
constexpr int kLeastKeyPixels = 8;
constexpr double kOptionBox = 13;
constexpr double kNumberBoxWidth = 70;
constexpr double kNumberBoxHeight = 28;
const QString kBlank = QStringLiteral("______________________________");

// "3. (krok 7) Kam dál?"
QString Numbered(std::size_t number, const WorksheetQuestion& question) {
    return QStringLiteral("%1. (krok %2) ").arg(number).arg(question.Step) + platform::ToQt(question.Text);
}

// Draws the whole document through one painter that is already begun on the PDF. It holds the
// heading, painter and writer by reference, so they must outlive it, and it takes the page's size
// once, so layout and resolution must be set before it is made.
class WorksheetPages {
public:
    WorksheetPages(std::shared_ptr<const Replay> replay, const ResultsHeading& heading, QPainter& painter,
                   QPdfWriter& pdf)
        : heading_(heading), painter_(painter), pdf_(pdf), page_(0, 0, pdf.width(), pdf.height()),
          sheet_(MakeWorksheet(replay)), reader_(std::move(replay)) {}

    void Draw() {
        double y = page_.top();
        y = Paragraph(y, platform::WindowFont(kTitlePixels, true),
                      QStringLiteral("Pracovní list: ") + platform::ToQt(sheet_.Operation));
        y = Paragraph(y, platform::WindowFont(kLinePixels, false), SourceLine());
        y = Paragraph(y + 8, platform::WindowFont(kQuestionPixels, false),
                      QStringLiteral("Jméno: ") + kBlank + QStringLiteral("    Datum: ______________"));
        y = Paragraph(y + 10, platform::WindowFont(kHeadingPixels, true), QStringLiteral("Struktura před operací"));
        // The order a destroy frees its nodes in is what the questions ask.
        PrintedPicture picture(reader_.Read(), kMostFit, kLeastFit, true);
        // A4 less its margins is about 1017 units high, which gives the picture about 345.
        const QRectF area(page_.left(), y, page_.width(), page_.height() * kPictureShare);
        y = picture.Draw(painter_, area, reader_.Step(0), true) + 8;
        if (!sheet_.Allocated.empty())
            y = Paragraph(y, platform::WindowFont(kLinePixels, false), platform::ToQt(sheet_.Allocated));
        for (const frame::OperationCode* code : sheet_.Codes) y = Code(y + 6, *code);
        // Asks for three times the heading's height, so that the heading does not stand alone at
        // the foot of a page.
        y = Kept(y + 12, Height(platform::WindowFont(kHeadingPixels, true), QStringLiteral("Otázky")) * 3);
        y = Paragraph(y, platform::WindowFont(kHeadingPixels, true), QStringLiteral("Otázky"));
        y = Paragraph(y, platform::WindowFont(kLinePixels, false),
                      QStringLiteral("Projděte operaci v duchu krok po kroku a ke každé otázce napište, co se v tom "
                                     "kroku stane: záznam jeho číslem (#3) nebo nil, počet do rámečku; z možností "
                                     "jednu zakroužkujte."));
        for (std::size_t n = 0; n < sheet_.Questions.size(); ++n) y = Question(y + 10, n + 1, sheet_.Questions[n]);
        // Unconditional, so no answer shares a page with the questions.
        pdf_.newPage();
        Key();
    }

private:
    // "Program bstpile, lekce „Rušení stromu“ (strom.lekce)".
    QString SourceLine() const {
        return QStringLiteral("Program %1, %2").arg(platform::ToQt(heading_.Program), platform::ToQt(heading_.Source));
    }

    // The height of the text wrapped between words, plus 3 units of space below. The room is made
    // far taller than a page so that only the width limits it. Leaves `font` set on the painter.
    double Height(const QFont& font, const QString& text, double indent = 0) {
        painter_.setFont(font);
        const QRectF room(page_.left() + indent, 0, page_.width() - indent, 1e6);
        return painter_.boundingRect(room, Qt::TextWordWrap, text).height() + 3;
    }

    // On the page where `height` fits under y, else at the top of the next.
    double Kept(double y, double height) {
        // At the top of a page a block stays even if it is too tall, since another page would give
        // it no more room; it then runs past the bottom.
        if (y + height <= page_.bottom() || y <= page_.top()) return y;
        pdf_.newPage();
        return page_.top();
    }

    // With `draw` false it only adds up heights and starts no page, so the result may lie below
    // the page's bottom; Key relies on that to see whether the type fits.
    double Paragraph(double y, const QFont& font, const QString& text, double indent = 0, bool draw = true) {
        const double height = Height(font, text, indent);
        if (!draw) return y + height;
        y = Kept(y, height);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(page_.left() + indent, y, page_.width() - indent, height), Qt::TextWordWrap, text);
        return y + height;
    }

    // The code's title and its lines, each line wrapped where it is too long.
    double Code(double y, const frame::OperationCode& code) {
        // Keeps the title together with room for about two more lines.
        y = Kept(y, Height(platform::WindowFont(kLinePixels, false), QStringLiteral("Kód")) * 3);
        const QFont title = platform::WindowFont(kLinePixels, false);
        y = Paragraph(y, title, QStringLiteral("Kód: ") + platform::ToQt(code.Title));
        const QFont font = platform::CodeFont(kCodePixels);
        painter_.setFont(font);
        const double indent = 12;
        for (const std::string_view line : code.Lines) {
            // An empty line is measured as a space, so it keeps its height and the code its
            // spacing.
            const QString text = line.empty() ? QStringLiteral(" ") : platform::ToQt(line);
            const QRectF room(page_.left() + indent, 0, page_.width() - indent, 1e6);
            const double height = painter_.boundingRect(room, Qt::TextWrapAnywhere, text).height();
            // Checked line by line, so long code goes on over the next page.
            y = Kept(y, height);
            painter_.setFont(font);
            painter_.setPen(Qt::black);
            painter_.drawText(room.translated(0, y), Qt::TextWrapAnywhere, text);
            y += height;
        }
        return y;
    }

    // The question, and under it the place for its answer; kept together.
    double Question(double y, std::size_t number, const WorksheetQuestion& question) {
        const QFont font = platform::WindowFont(kQuestionPixels, false);
        const QString text = Numbered(number, question);
        const double indent = 22;
        // Reserves question and answer at once, so that the page cannot turn between them. The 4
        // units added before the answer are covered by the spare space AnswerHeight counts in.
        y = Kept(y, Height(font, text) + AnswerHeight(question, indent));
        y = Paragraph(y, font, text);
        return Answer(y + 4, question, indent);
    }

    // Must agree with what Answer draws for the same form, since Question reserves room by it.
    double AnswerHeight(const WorksheetQuestion& question, double indent) {
        const QFont font = platform::WindowFont(kQuestionPixels, false);
        switch (question.Form) {
            case AnswerForm::Number: return kNumberBoxHeight + 8;
            // A y of -1 only counts the rows; two rows take 2 * 25 + 4 = 54 units.
            case AnswerForm::Option: return OptionRows(question, indent, -1) * (kOptionBox + 12) + 4;
            case AnswerForm::Place: break;
        }
        return Height(font, kBlank) + 8;
    }

    // Lays the options out in rows, drawing them at y unless y < 0; returns the rows.
    int OptionRows(const WorksheetQuestion& question, double indent, double y) {
        painter_.setFont(platform::WindowFont(kQuestionPixels, false));
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        double x = page_.left() + indent;
        int rows = 1;
        for (const std::string& option : question.Options) {
            const QString text = platform::ToQt(option);
            // Box, gap, text and the space to the next option: a text 40 wide takes 13 + 6 + 40 +
            // 28 = 87.
            const double width = kOptionBox + 6 + metrics.horizontalAdvance(text) + 28;
            // The first option of a row is never moved on, so one wider than the page does not
            // leave an empty row behind it.
            if (x + width > page_.right() && x > page_.left() + indent) {
                x = page_.left() + indent;
                ++rows;
            }
            if (y >= 0) {
                const double top = y + (rows - 1) * (kOptionBox + 12);
                painter_.setPen(QPen(Qt::black, 1));
                painter_.drawRect(QRectF(x, top + 1, kOptionBox, kOptionBox));
                painter_.drawText(QRectF(x + kOptionBox + 6, top, width, kOptionBox + 4),
                                  Qt::AlignLeft | Qt::AlignVCenter, text);
            }
            x += width;
        }
        return rows;
    }

    // Number and Option do not check for the page's end themselves; Question must have made room
    // first.
    double Answer(double y, const WorksheetQuestion& question, double indent) {
        const QFont font = platform::WindowFont(kQuestionPixels, false);
        switch (question.Form) {
            case AnswerForm::Number: {
                painter_.setFont(font);
                painter_.setPen(QPen(Qt::black, 1));
                const QString label = QStringLiteral("Počet:");
                const double labelWidth = QFontMetricsF(font, painter_.device()).horizontalAdvance(label) + 8;
                const double left = page_.left() + indent;
                painter_.drawText(QRectF(left, y, labelWidth, kNumberBoxHeight), Qt::AlignVCenter, label);
                painter_.drawRect(QRectF(left + labelWidth, y, kNumberBoxWidth, kNumberBoxHeight));
                return y + kNumberBoxHeight + 8;
            }
            case AnswerForm::Option: return y + OptionRows(question, indent, y) * (kOptionBox + 12) + 4;
            case AnswerForm::Place: break;
        }
        return Paragraph(y, font, QStringLiteral("Odpověď: ") + kBlank, indent) + 8;
    }

    // The answers, with why: on one page in the largest type that fits it,
    // else over as many as it takes at the least.
    void Key() {
        int pixels = kKeyPixels;
        // Tries 12 down to 9 without drawing. If none of them fits, the loop ends at 8, which is
        // drawn unmeasured and may take several pages.
        for (; pixels > kLeastKeyPixels; --pixels)
            if (KeyEntries(page_.top(), pixels, false) <= page_.bottom()) break;
        KeyEntries(page_.top(), pixels, true);
    }

    // Serves both the trial and the drawing, so both add up the same heights. The title and source
    // line keep their size whatever `pixels` is; only the entries shrink.
    double KeyEntries(double y, int pixels, bool draw) {
        y = Paragraph(y, platform::WindowFont(kTitlePixels, true),
                      QStringLiteral("Řešení: ") + platform::ToQt(sheet_.Operation), 0, draw);
        y = Paragraph(y, platform::WindowFont(kLinePixels, false), SourceLine(), 0, draw) + 6;
        const double indent = 22;
        for (std::size_t n = 0; n < sheet_.Questions.size(); ++n) {
            const WorksheetQuestion& question = sheet_.Questions[n];
            const QString asked = Numbered(n + 1, question);
            const QString answer = QStringLiteral("→ ") + platform::ToQt(question.Answer);
            const QString why = platform::ToQt(question.Why);
            const QFont plain = platform::WindowFont(pixels, false);
            const QFont bold = platform::WindowFont(pixels, true);
            // Keeps question, answer and reason on one page. Skipped in a trial, where Kept would
            // start real pages in the PDF.
            if (draw) y = Kept(y, Height(plain, asked) + Height(bold, answer, indent) + Height(plain, why, indent));
            y = Paragraph(y, plain, asked, 0, draw);
            y = Paragraph(y, bold, answer, indent, draw);
            y = Paragraph(y, plain, why, indent, draw) + pixels * 0.5;
        }
        return y;
    }

    const ResultsHeading& heading_;
    QPainter& painter_;
    QPdfWriter& pdf_;
    QRectF page_;
    // Must stay declared before reader_: members are initialised in this order, and reader_ moves
    // the replay away that the worksheet is made from.
    Worksheet sheet_;
    ReplayReader reader_;
};

}  // namespace

QString SaveWorksheetPdf(std::shared_ptr<const Replay> replay, const ResultsHeading& heading, const QString& path) {
    // Draw reads step 0, so an empty replay is turned away here, before any file is opened.
    if (!replay || replay->Size() == 0) return CannotWrite(path, QStringLiteral("není co zapsat."));
    QSaveFile file(path);
    if (QString failed = OpenWhole(file, path); !failed.isEmpty()) return failed;
    {
        // The inner block ends the writer's life before CommitWhole, so the PDF is complete when
        // the file is put in place.
        QPdfWriter pdf(&file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                      QPageLayout::Millimeter));
        pdf.setResolution(static_cast<int>(kScreenDpi));
        // Reads the replay while it is still held here; it is moved into the pages below.
        pdf.setTitle(QStringLiteral("Pracovní list: ") + platform::ToQt(replay->Operation));
        pdf.setCreator(QCoreApplication::applicationName());
        QPainter painter;
        // Returning without a commit makes QSaveFile drop the temporary file, and what was at the
        // path stays.
        if (!painter.begin(&pdf)) return CannotWrite(path, QStringLiteral("PDF nelze začít psát."));
        painter.setRenderHint(QPainter::Antialiasing);
        WorksheetPages(std::move(replay), heading, painter, pdf).Draw();
        painter.end();
    }
    return CommitWhole(file, path);
}

}  // namespace heapview
