// The programs' windows as kinds that typed tests run over: how each is
// opened, how it was designed, what of it the user sees, and the presses the
// shared tests make. The three tree programs share one window and differ in
// the strategy of freeing the tree they give it.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "containers/fronta_window.h"
#include "containers/lifoview_window.h"
#include "frame/glyphs.h"
#include "lists/duolist_window.h"
#include "lists/sortlist_window.h"
#include "platform/form.h"
#include "tests/platform/picture.h"
#include "tests/support/window_driver.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace window_kinds {

using platform::TBox;
using platform::TLabelSize;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::OpenWindow;

// One control as its window was designed.
struct DesignedControl {
    const char* Name;
    const platform::TControl* Control;
    TBox Box;
    std::optional<TLabelSize> ValueSize;  // a value label: its font
    std::optional<frame::Glyph> Glyph;    // a glyph button: its picture
    std::string Caption;                  // a button with a caption
    std::string Description;              // what a screen reader says of its meaning
    std::string Hint;                     // a glyph button: its spoken name and tooltip
};

inline DesignedControl Label(const char* name, const platform::TLabel* label, TBox box, TLabelSize size,
                             std::string description) {
    return {name, label, box, size, {}, {}, std::move(description), {}};
}

inline DesignedControl Button(const char* name, const platform::TButton* button, TBox box, std::string caption) {
    return {name, button, box, {}, {}, std::move(caption), {}, {}};
}

inline DesignedControl GlyphButton(const char* name, const platform::TBitBtn* button, TBox box, frame::Glyph glyph,
                                   std::string hint) {
    return {name, button, box, {}, glyph, {}, {}, std::move(hint)};
}

inline DesignedControl Described(const char* name, const platform::TControl* control, TBox box,
                                 std::string description) {
    return {name, control, box, {}, {}, {}, std::move(description), {}};
}

struct WindowDesign {
    std::string Caption;
    std::vector<DesignedControl> Controls;
    std::vector<const platform::TControl*> TabChain;  // the controls Tab visits, in order
};

// What the user sees of a window: the labels, the memo and the scroll bar as
// texts, and for the windows that draw, the window itself. The windows with a
// memo are not grabbed: a focused memo's caret blinks.
struct Look {
    std::vector<std::string> Texts;
    QImage Picture;
    bool operator==(const Look& other) const { return Texts == other.Texts && Picture == other.Picture; }
};

inline void PrintTo(const Look& look, std::ostream* os) {
    for (const std::string& text : look.Texts) *os << '"' << text << "\" ";
    if (!look.Picture.isNull()) *os << "and a picture " << look.Picture.width() << "x" << look.Picture.height();
}

inline std::string MemoShown(const platform::TMemo* memo) {
    return "memo: " + testing_support::MemoText(memo).toStdString();
}

inline std::string BarShown(const platform::TScrollBar* bar) {
    if (!bar->Visible()) return "no bar";
    return "bar " + std::to_string(bar->Min()) + ".." + std::to_string(bar->Max()) + " at " +
           std::to_string(bar->Position());
}

template <class Form>
using Step = std::function<void(Form&)>;

// Presses a scroll bar arrow and lets it go, as a user does.
inline void StepBar(const platform::TScrollBar* bar, testing_support::Arrow arrow) {
    testing_support::PressArrow(bar, arrow);
    testing_support::ReleaseArrow(bar, arrow);
}

// Each kind names its Form and the Record type its structure allocates, opens
// a window as the program body does, and gives the button that adds a value,
// what the window shows (LookOf), its Design, the presses that Prepare a state
// worth keeping through a failed add, and a Tour that reaches every handler;
// both with the values they draw.
struct Duolist {
    using Form = duolist::TForm1;
    static constexpr std::string_view Record = lists::TDListNode::TypeName;
    static OpenWindow<Form> Open() { return OpenWindow<Form>{}; }
    static platform::TButton* AddButton(const Form& f) { return f.Button1; }
    static Look LookOf(const Form& f) {
        return {{f.Label2->Caption(), f.Label1->Caption(), f.Label3->Caption(), MemoShown(f.Memo1)}, {}};
    }

    // A list with the cursor off the head and typed text in the memo.
    static std::vector<int> PrepareValues() { return {10, 20}; }
    static void Prepare(Form& f) {
        ClickTimes(f.Button1, 2);
        Click(f.BitBtn1);
        testing_support::TypeInto(f.Memo1, "typed");
    }

    // Every button, on a list and on an empty one.
    static std::vector<int> TourValues() { return {10, 20, 30, 40, 50}; }
    static std::vector<Step<Form>> Tour() {
        return {
            [](Form& f) { ClickTimes(f.Button1, 3); },
            [](Form& f) { Click(f.BitBtn1); },
            [](Form& f) { testing_support::TypeInto(f.Memo1, "typed"); },
            [](Form& f) { Click(f.BitBtn3); },
            [](Form& f) { Click(f.BitBtn1); },
            [](Form& f) { Click(f.BitBtn1); },
            [](Form& f) { Click(f.BitBtn4); },
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.Button2); },
            [](Form& f) { Click(f.BitBtn4); },
            [](Form& f) { Click(f.Button1); },
        };
    }

    static WindowDesign Design(const Form& f) {
        using frame::Glyph;
        return {"Form1",
                {
                    Label("Label1", f.Label1, {160, 96, 41, 31}, TLabelSize::Large, "Hodnota pod kurzorem"),
                    Label("Label2", f.Label2, {128, 104, 25, 21}, TLabelSize::Small, "Předchozí prvek"),
                    Label("Label3", f.Label3, {208, 104, 25, 21}, TLabelSize::Small, "Následující prvek"),
                    GlyphButton("BitBtn1", f.BitBtn1, {184, 136, 49, 25}, Glyph::StepForward, "Další prvek"),
                    Button("Button1", f.Button1, {144, 48, 75, 25}, "Přidej prvek"),
                    Described("Memo1", f.Memo1, {256, 48, 65, 145}, "Seznam hodnot"),
                    GlyphButton("BitBtn3", f.BitBtn3, {128, 136, 49, 25}, Glyph::StepBack, "Předchozí prvek"),
                    GlyphButton("BitBtn4", f.BitBtn4, {152, 168, 49, 25}, Glyph::WasteBin, "Smazat prvek"),
                    Button("Button2", f.Button2, {144, 208, 75, 25}, "Zruš seznam"),
                },
                {f.BitBtn1, f.Button1, f.Memo1, f.BitBtn3, f.BitBtn4, f.Button2}};
    }
};

struct Sortlist {
    using Form = sortlist::TForm1;
    static constexpr std::string_view Record = lists::TSListNode::TypeName;
    static OpenWindow<Form> Open() { return OpenWindow<Form>{}; }
    static platform::TButton* AddButton(const Form& f) { return f.Button1; }
    static Look LookOf(const Form& f) { return {{f.Label1->Caption(), f.Label2->Caption(), MemoShown(f.Memo1)}, {}}; }

    // A list with the cursor moved off the value added last, and typed text
    // in the memo.
    static std::vector<int> PrepareValues() { return {30, 10}; }
    static void Prepare(Form& f) {
        ClickTimes(f.Button1, 2);
        Click(f.BitBtn2);
        Click(f.BitBtn1);
        testing_support::TypeInto(f.Memo1, "typed");
    }

    // Every button, on a list and on an empty one.
    static std::vector<int> TourValues() { return {40, 20, 30, 20, 10}; }
    static std::vector<Step<Form>> Tour() {
        return {
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.BitBtn2); },
            [](Form& f) { Click(f.BitBtn1); },
            [](Form& f) { testing_support::TypeInto(f.Memo1, "typed"); },
            [](Form& f) { Click(f.BitBtn1); },
            [](Form& f) { Click(f.BitBtn3); },
            [](Form& f) { ClickTimes(f.BitBtn1, 3); },
            [](Form& f) { Click(f.Button2); },
            [](Form& f) { Click(f.BitBtn3); },
            [](Form& f) { Click(f.BitBtn2); },
            [](Form& f) { Click(f.BitBtn1); },
            [](Form& f) { Click(f.Button1); },
        };
    }

    static WindowDesign Design(const Form& f) {
        using frame::Glyph;
        return {"Form1",
                {
                    Label("Label1", f.Label1, {160, 96, 41, 31}, TLabelSize::Large, "Hodnota pod kurzorem"),
                    Label("Label2", f.Label2, {208, 104, 25, 21}, TLabelSize::Small, "Následující prvek"),
                    GlyphButton("BitBtn1", f.BitBtn1, {184, 136, 49, 25}, Glyph::Play, "Další prvek"),
                    Button("Button1", f.Button1, {144, 56, 75, 25}, "Přidej prvek"),
                    GlyphButton("BitBtn2", f.BitBtn2, {128, 136, 49, 25}, Glyph::Stop, "Zpět na začátek"),
                    Described("Memo1", f.Memo1, {288, 56, 65, 137}, "Seřazený seznam hodnot"),
                    GlyphButton("BitBtn3", f.BitBtn3, {160, 168, 43, 25}, Glyph::WasteBin, "Smazat prvek"),
                    Button("Button2", f.Button2, {144, 208, 75, 25}, "Zruš seznam"),
                },
                {f.BitBtn1, f.Button1, f.BitBtn2, f.Memo1, f.BitBtn3, f.Button2}};
    }
};

// The window of bstrec, bstpile and bstline, made with one program's strategy.
template <const trees::FreeStrategy& Strategy>
struct TreeProgram {
    using Form = treeview::TForm1;
    static constexpr std::string_view Record = trees::TBSTNode::TypeName;
    static OpenWindow<Form> Open() { return OpenWindow<Form>{Strategy}; }
    static platform::TButton* AddButton(const Form& f) { return f.Button1; }
    static Look LookOf(const Form& f) {
        return {{f.Label1->Caption(), f.Label2->Caption(), f.Label3->Caption(), MemoShown(f.Memo1)}, {}};
    }

    // A tree with the cursor below the root and typed text in the memo.
    static std::vector<int> PrepareValues() { return {50, 70}; }
    static void Prepare(Form& f) {
        ClickTimes(f.Button1, 2);
        Click(f.BitBtn1);
        testing_support::TypeInto(f.Memo1, "typed");
    }

    // Every button, a tree freed while the view watches, and "Zruš strom"
    // on an empty tree.
    static std::vector<int> TourValues() { return {50, 30, 70, 20, 40, 60, 80}; }
    static std::vector<Step<Form>> Tour() {
        return {
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.BitBtn3); },
            [](Form& f) { Click(f.BitBtn3); },
            [](Form& f) { Click(f.BitBtn1); },
            [](Form& f) { Click(f.BitBtn4); },
            [](Form& f) { Click(f.BitBtn1); },
            [](Form& f) { testing_support::TypeInto(f.Memo1, "typed"); },
            [](Form& f) { Click(f.Button1); },
            [](Form& f) { Click(f.Button2); },
            [](Form& f) { testing_support::TypeInto(f.Memo1, "x"); },
            [](Form& f) { Click(f.Button2); },
            [](Form& f) { Click(f.Button1); },
        };
    }

    static WindowDesign Design(const Form& f) {
        using frame::Glyph;
        return {"Form1",
                {
                    Label("Label1", f.Label1, {160, 96, 41, 31}, TLabelSize::Large, "Hodnota pod kurzorem"),
                    Label("Label2", f.Label2, {128, 136, 25, 21}, TLabelSize::Small, "Levý potomek"),
                    Label("Label3", f.Label3, {208, 136, 25, 21}, TLabelSize::Small, "Pravý potomek"),
                    GlyphButton("BitBtn1", f.BitBtn1, {224, 176, 49, 25}, Glyph::StepForward, "Na pravého potomka"),
                    Button("Button1", f.Button1, {144, 48, 75, 25}, "Přidej prvek"),
                    Described("Memo1", f.Memo1, {304, 48, 65, 153}, "Vložené hodnoty v pořadí vkládání"),
                    GlyphButton("BitBtn3", f.BitBtn3, {88, 176, 49, 25}, Glyph::StepBack, "Na levého potomka"),
                    GlyphButton("BitBtn4", f.BitBtn4, {152, 176, 57, 25}, Glyph::Stop, "Zpět na kořen"),
                    Button("Button2", f.Button2, {144, 216, 75, 25}, "Zruš strom"),
                },
                {f.BitBtn1, f.Button1, f.Memo1, f.BitBtn3, f.BitBtn4, f.Button2}};
    }
};

struct Bstrec : TreeProgram<trees::FreeByRecursion> {};
struct Bstpile : TreeProgram<trees::FreeByStack> {};
struct Bstline : TreeProgram<trees::FreeByQueue> {};

// The stack and queue windows share their controls and handlers; they differ
// in caption, record type, the bar's place and which way along it lies away
// from the newest value.
template <class TForm, class Node, testing_support::Arrow AwayFromNewest>
struct ContainerWindow {
    using Form = TForm;
    static constexpr std::string_view Record = Node::TypeName;
    static OpenWindow<Form> Open() { return OpenWindow<Form>{}; }
    static platform::TButton* AddButton(const Form& f) { return f.Button1; }
    static Look LookOf(const Form& f) {
        return {{f.Label1->Caption(), f.Label2->Caption(), BarShown(f.ScrollBar1)}, testing_support::Picture(f)};
    }

    // More values than the picture holds, scrolled away from the newest.
    static std::vector<int> PrepareValues() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }
    static void Prepare(Form& f) {
        ClickTimes(f.Button1, 11);
        StepBar(f.ScrollBar1, AwayFromNewest);
    }

    // Puts past ten, a step each way along the bar, and takes until one more
    // than was put.
    static std::vector<int> TourValues() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }
    static std::vector<Step<Form>> Tour() {
        std::vector<Step<Form>> steps(12, [](Form& f) { Click(f.Button1); });
        steps.push_back([](Form& f) { StepBar(f.ScrollBar1, testing_support::Arrow::More); });
        steps.push_back([](Form& f) { StepBar(f.ScrollBar1, testing_support::Arrow::Less); });
        steps.insert(steps.end(), 13, [](Form& f) { Click(f.Button2); });
        return steps;
    }

protected:
    static WindowDesign ContainerDesign(const Form& f, const char* caption, platform::TBox bar,
                                        const char* barDescription) {
        return {caption,
                {
                    Label("Label1", f.Label1, {112, 104, 41, 33}, TLabelSize::Small, "Vložená hodnota"),
                    Label("Label2", f.Label2, {216, 104, 41, 33}, TLabelSize::Small, "Vybraná hodnota"),
                    Button("Button1", f.Button1, {96, 64, 75, 25}, "Vlož"),
                    Button("Button2", f.Button2, {192, 64, 75, 25}, "Vyber"),
                    Described("ScrollBar1", f.ScrollBar1, bar, barDescription),
                },
                {f.Button1, f.Button2, f.ScrollBar1}};
    }
};

struct Lifoview : ContainerWindow<lifoview::TForm1, containers::TStackNode, testing_support::Arrow::More> {
    static WindowDesign Design(const Form& f) {
        return ContainerDesign(f, "LIFO", {392, 55, 16, 210}, "Posun zobrazení zásobníku");
    }
};

struct Fronta : ContainerWindow<fronta::TForm1, containers::TQueueNode, testing_support::Arrow::Less> {
    static WindowDesign Design(const Form& f) {
        return ContainerDesign(f, "FIFO", {125, 232, 302, 16}, "Posun zobrazení fronty");
    }
};

// The tree programs' one window, for tests of the window rather than of a program.
struct TreeWindow : TreeProgram<trees::FreeByRecursion> {};

}  // namespace window_kinds
