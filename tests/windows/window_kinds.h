// The programs' windows as kinds that typed tests run over: how each is
// opened, and how it was designed. The three tree programs share one window
// and differ in the disposal strategy they give it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "containers/fronta_window.h"
#include "containers/lifoview_window.h"
#include "frame/glyphs.h"
#include "lists/duolist_window.h"
#include "lists/sortlist_window.h"
#include "platform/form.h"
#include "tests/support/window_driver.h"
#include "trees/tree_disposal.h"
#include "trees/tree_window.h"

namespace window_kinds {

using platform::TBox;
using platform::TLabelSize;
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

struct Duolist {
    using Form = duolist::TForm1;
    static constexpr const char* Name = "duolist";
    static constexpr const char* Window = "duolist";
    static OpenWindow<Form> Open() { return OpenWindow<Form>{}; }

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
    static constexpr const char* Name = "sortlist";
    static constexpr const char* Window = "sortlist";
    static OpenWindow<Form> Open() { return OpenWindow<Form>{}; }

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
template <const trees::DisposalStrategy& Strategy>
struct TreeProgram {
    using Form = treeview::TForm1;
    static constexpr const char* Window = "tree";
    static OpenWindow<Form> Open() { return OpenWindow<Form>{Strategy}; }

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

struct Bstrec : TreeProgram<trees::RecursiveDisposal> {
    static constexpr const char* Name = "bstrec";
};
struct Bstpile : TreeProgram<trees::StackDisposal> {
    static constexpr const char* Name = "bstpile";
};
struct Bstline : TreeProgram<trees::QueueDisposal> {
    static constexpr const char* Name = "bstline";
};

struct Lifoview {
    using Form = lifoview::TForm1;
    static constexpr const char* Name = "lifoview";
    static constexpr const char* Window = "lifoview";
    static OpenWindow<Form> Open() { return OpenWindow<Form>{}; }

    static WindowDesign Design(const Form& f) {
        return {"LIFO",
                {
                    Label("Label1", f.Label1, {112, 104, 41, 33}, TLabelSize::Small, "Vložená hodnota"),
                    Label("Label2", f.Label2, {216, 104, 41, 33}, TLabelSize::Small, "Vybraná hodnota"),
                    Button("Button1", f.Button1, {96, 64, 75, 25}, "Vlož"),
                    Button("Button2", f.Button2, {192, 64, 75, 25}, "Vyber"),
                    Described("ScrollBar1", f.ScrollBar1, {392, 55, 16, 210}, "Posun zobrazení zásobníku"),
                },
                {f.Button1, f.Button2, f.ScrollBar1}};
    }
};

struct Fronta {
    using Form = fronta::TForm1;
    static constexpr const char* Name = "fronta";
    static constexpr const char* Window = "fronta";
    static OpenWindow<Form> Open() { return OpenWindow<Form>{}; }

    static WindowDesign Design(const Form& f) {
        return {"FIFO",
                {
                    Label("Label1", f.Label1, {112, 104, 41, 33}, TLabelSize::Small, "Vložená hodnota"),
                    Label("Label2", f.Label2, {216, 104, 41, 33}, TLabelSize::Small, "Vybraná hodnota"),
                    Button("Button1", f.Button1, {96, 64, 75, 25}, "Vlož"),
                    Button("Button2", f.Button2, {192, 64, 75, 25}, "Vyber"),
                    Described("ScrollBar1", f.ScrollBar1, {125, 232, 302, 16}, "Posun zobrazení fronty"),
                },
                {f.Button1, f.Button2, f.ScrollBar1}};
    }
};

// Names typed tests by the program, or by the window where programs share one.
struct ProgramName {
    template <class Kind>
    static std::string GetName(int) {
        return Kind::Name;
    }
};
struct WindowName {
    template <class Kind>
    static std::string GetName(int) {
        return Kind::Window;
    }
};

}  // namespace window_kinds
