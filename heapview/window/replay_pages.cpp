#include "heapview/window/replay_pages.h"

#include <QEvent>
#include <QLabel>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

#include "heapview/model/czech.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/step_texts.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// Fits the sentence's height to the page whenever the page is resized.
class FitOnResize : public QObject {
public:
    FitOnResize(DestroyPage& page, QObject* parent) : QObject(parent), page_(page) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) page_.FitText();
        return QObject::eventFilter(watched, event);
    }

private:
    DestroyPage& page_;
};

// The free order over the freed structure: a few lines at most, so that the
// picture keeps its room however large the structure was.
constexpr std::size_t kOrderShown = 40;

// The sentence of the page. Over a freed structure its height is fitted to
// the page's width (FitText), so the page's layout need not measure it anew
// for each destroy: a label whose text can be selected lays its whole text
// out again for every size it is asked, twice for each, and for a long
// order that costs more than the rest of the press.
class Sentence : public QLabel {
public:
    explicit Sentence(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
    void SetFitted(bool fitted) {
        if (fitted == fitted_) return;
        fitted_ = fitted;
        updateGeometry();
    }
    // The height its lines take at that width, as its text laid out once
    // in a document like its own; a label never measures itself shorter
    // than its least height, which would keep lines a wider page no longer
    // needs.
    int HeightFor(int width) const {
        const QMargins margins = contentsMargins();
        QTextDocument document;
        document.setDefaultFont(font());
        document.setDocumentMargin(0);
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
        document.setTextWidth(std::max(width - 2 * margin() - margins.left() - margins.right(), 0));
        document.setPlainText(text());
        return qCeil(document.size().height()) + 2 * margin() + margins.top() + margins.bottom();
    }
    QSize sizeHint() const override { return fitted_ ? QSize(0, minimumHeight()) : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return fitted_ ? QSize(0, minimumHeight()) : QLabel::minimumSizeHint(); }

private:
    bool fitted_ = false;
};

}  // namespace

OperationPage::OperationPage() : view_(new ReplayView(QStringLiteral("heapPicture"))) {}

DestroyPage::DestroyPage() : page_(new QWidget) {
    text_ = new Sentence(page_);
    text_->setObjectName("heapDestroy");
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view_ = new ReplayView(QStringLiteral("heapDestroyPicture"), page_);
    auto* layout = new QVBoxLayout(page_);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(text_);
    layout->addWidget(view_, 1);
    page_->installEventFilter(new FitOnResize(*this, page_));
    ShowDestroy(nullptr, {});
}

QString DestroyPage::Title() const {
    if (structure_.One.empty()) return QStringLiteral("Zrušená struktura");
    const std::string adjective = czech::Adjective("Zrušen", structure_.Gender);
    return platform::ToQt(adjective + " " + std::string(structure_.One));
}

void DestroyPage::ShowDestroy(std::shared_ptr<const Replay> destroyed, const QString& title) {
    view_->setVisible(destroyed != nullptr);
    if (!destroyed) {
        order_.clear();
        text_->setText(QStringLiteral("Zatím nic nebylo zrušeno."));
        text_->setAlignment(Qt::AlignCenter);
    } else {
        if (destroyed != view_->SharedReplay()) order_ = platform::ToQt(FreeOrderText(*destroyed, kOrderShown));
        text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view_->Show(std::move(destroyed), 0, title);
        ShowOrder();
    }
    FitText();
}

void DestroyPage::SetGuessing(bool guessing) {
    view_->SetGuessing(guessing);
    if (Destroyed()) ShowOrder();
    FitText();
}

// While guessing, the order is what the student guesses.
void DestroyPage::ShowOrder() {
    text_->setText(view_->Guessing() ? QStringLiteral("Pořadí uvolňování se při hádání neukazuje: hádejte ho.")
                                     : order_);
}

std::optional<Drawing> DestroyPage::PictureDrawing() const {
    if (!view_->isVisibleTo(page_)) return std::nullopt;
    return view_->PictureDrawing();
}

// Alone on its page the sentence stands in the middle; over a freed
// structure it takes the lines it needs at the page's width, which a wrapped
// label inside tabs is not asked for.
void DestroyPage::FitText() {
    auto* sentence = static_cast<Sentence*>(text_);
    if (!view_->isVisibleTo(page_)) {
        sentence->SetFitted(false);
        text_->setMinimumHeight(0);
        text_->setMaximumHeight(QWIDGETSIZE_MAX);
        text_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        return;
    }
    text_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    text_->setFixedHeight(sentence->HeightFor(std::max(page_->width(), 1)));
    sentence->SetFitted(true);
}

}  // namespace heapview
