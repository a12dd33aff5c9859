// A small form of the platform tests' own, with one control of each kind the
// programs' windows use. The controls are made in another order than their
// places in the Tab chain, so that a chain that merely followed the order of
// making would show.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/form.h"

namespace testing_support {

class SampleForm : public platform::TForm {
public:
    SampleForm() : TForm("Sample") {
        using platform::TLabelSize;
        Small = AddLabel({128, 104, 25, 21}, TLabelSize::Small, "nil");
        Memo = AddMemo({256, 48, 65, 145}, 2);
        Button = AddButton({144, 48, 75, 25}, "Přidej", 1, [this] { ++ButtonPresses; });
        Large = AddLabel({160, 96, 41, 31}, TLabelSize::Large, "42");
        Bar = AddScrollBar({392, 55, 16, 210}, platform::sbVertical, 4, {});
        Last = AddButton({144, 208, 75, 25}, "Zruš", 3, [this] { ++LastPresses; });
        Glyph = AddBitBtn({184, 136, 49, 25}, Square(), 0, [this] { ++GlyphPresses; });

        Large->SetDescription("Velká hodnota");
        Small->SetDescription("Malá hodnota");
        Glyph->SetHint("Další");
        Memo->SetDescription("Hodnoty");
        Bar->SetDescription("Posun");
    }

    // Controls in the order of the Tab chain.
    std::vector<const platform::TControl*> TabChain() const { return {Glyph, Button, Memo, Last, Bar}; }

    platform::TLabel* Small;
    platform::TMemo* Memo;
    platform::TButton* Button;
    platform::TLabel* Large;
    platform::TScrollBar* Bar;
    platform::TButton* Last;
    platform::TBitBtn* Glyph;
    int ButtonPresses = 0;
    int LastPresses = 0;
    int GlyphPresses = 0;

private:
    // A black square on a transparent (olive) ground: any picture will do here.
    static platform::TBitmap Square() {
        platform::TBitmap bitmap;
        bitmap.Width = 16;
        bitmap.Height = 16;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                bitmap.Rgb.push_back(x >= 4 && x < 12 && y >= 4 && y < 12 ? 0x000000u : 0x808000u);
        return bitmap;
    }
};

}  // namespace testing_support
