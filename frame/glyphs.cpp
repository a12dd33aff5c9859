/*
 * Turns letter drawings into palette-indexed pictures and hands them out by glyph. Build
 * translates a 16x16 drawing into the left half of a picture, then Emboss derives the right half
 * from it, so only the enabled image is drawn by hand. GlyphOf keeps the finished pictures for the
 * rest of the program and returns references to them.
 */
#include "frame/glyphs.h"

#include <string_view>

namespace frame {
namespace {

// The 16-colour palette of the pictures. Only black, white, grey, silver, aqua
// and olive (the transparent colour) are used.
constexpr std::array<Rgb, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x7F7F7F,
    0xBFBFBF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
// Positions in kPalette, so reordering the palette means changing these too.
constexpr std::uint8_t kBlack = 0, kOlive = 3, kGrey = 7, kSilver = 8, kAqua = 14, kWhite = 15;

using ImageRows = std::array<std::string_view, 16>;

// One letter per pixel, read by ColourOf. The bottom left letter must stay a dot, because
// TransparentColour takes its colour from that pixel.
constexpr ImageRows kStepForward = {
    "AAAAAAAAAAAAAAA.", "AKKKKKKKKKKKKKA.", "AKWWWWWWWWWWWKA.", "AKW.........GKA.",
    "AKW.........GKA.", "AKW..KK.K...GKA.", "AKW..KK.KK..GKA.", "AKW..KK.KKK.GKA.",
    "AKW..KK.KK..GKA.", "AKW..KK.K...GKA.", "AKW.........GKA.", "AKW.........GKA.",
    "AKWGGGGGGGGGGKA.", "AKKKKKKKKKKKKKA.", "AAAAAAAAAAAAAAA.", "................",
};
constexpr ImageRows kStepBack = {
    "AAAAAAAAAAAAAAA.", "AKKKKKKKKKKKKKA.", "AKWWWWWWWWWWWKA.", "AKW.........GKA.",
    "AKW.........GKA.", "AKW...K.KK..GKA.", "AKW..KK.KK..GKA.", "AKW.KKK.KK..GKA.",
    "AKW..KK.KK..GKA.", "AKW...K.KK..GKA.", "AKW.........GKA.", "AKW.........GKA.",
    "AKWGGGGGGGGGGKA.", "AKKKKKKKKKKKKKA.", "AAAAAAAAAAAAAAA.", "................",
};
constexpr ImageRows kStop = {
    "AAAAAAAAAAAAAAA.", "AKKKKKKKKKKKKKA.", "AKWWWWWWWWWWWKA.", "AKW.........GKA.",
    "AKW.........GKA.", "AKW..KKKKK..GKA.", "AKW..KKKKK..GKA.", "AKW..KKKKK..GKA.",
    "AKW..KKKKK..GKA.", "AKW..KKKKK..GKA.", "AKW.........GKA.", "AKW.........GKA.",
    "AKWGGGGGGGGGGKA.", "AKKKKKKKKKKKKKA.", "AAAAAAAAAAAAAAA.", "................",
};
constexpr ImageRows kPlay = {
    "AAAAAAAAAAAAAAA.", "AKKKKKKKKKKKKKA.", "AKWWWWWWWWWWWKA.", "AKW.........GKA.",
    "AKW...K.....GKA.", "AKW...KK....GKA.", "AKW...KKK...GKA.", "AKW...KKKK..GKA.",
    "AKW...KKK...GKA.", "AKW...KK....GKA.", "AKW...K.....GKA.", "AKW.........GKA.",
    "AKWGGGGGGGGGGKA.", "AKKKKKKKKKKKKKA.", "AAAAAAAAAAAAAAA.", "................",
};
// Unlike the other pictures, this one reaches the bottom row, so the highlight of that row falls
// outside the image and is dropped.
constexpr ImageRows kWasteBin = {
    ".....KKKKK......", ".....KGGGK......", "..KKKKKKKKKKK...", "..KWSSSGGGGGK...",
    "..KKKKKKKKKKK...", "...KGKGKGKGK....", "...KWKSKGKGK....", "..KKWKSKSKGKK...",
    ".K.KWKSKGKGK.K..", "...KWKSKSKGK....", "...KWKSKGKGK....", "...KWKSKSKGK....",
    "...KWKSKGKGK....", "...KWKSKSKGK....", "...KWGGGGGGK....", "...KKKKKKKKK....",
};

// A dot has no case of its own: it, like any letter not listed, becomes the transparent olive.
std::uint8_t ColourOf(char letter) {
    switch (letter) {
        case 'K': return kBlack;
        case 'W': return kWhite;
        case 'G': return kGrey;
        case 'S': return kSilver;
        case 'A': return kAqua;
        default: return kOlive;
    }
}

// The disabled image is an embossed copy: every non-transparent pixel of the
// enabled image becomes grey, with a white highlight one pixel down and right.
void Emboss(GlyphPicture& picture) {
    constexpr int kLeft = GlyphPicture::ImageWidth;
    // Takes coordinates within the disabled image and drops those past its right or bottom edge.
    // Without the check, x = 16 in row 3 would land at 3 * 32 + 16 + 16 = 128, the first pixel of
    // row 4 in the enabled half.
    auto set = [&](int x, int y, std::uint8_t colour) {
        if (x < GlyphPicture::ImageWidth && y < GlyphPicture::Height)
            picture.Pixels[y * GlyphPicture::Width + kLeft + x] = colour;
    };
    // Pixels start as index 0, which is black, so the half must first be made transparent.
    for (int y = 0; y < GlyphPicture::Height; ++y)
        for (int x = 0; x < GlyphPicture::ImageWidth; ++x) set(x, y, kOlive);
    // Highlights go down before the grey, which then covers those that fall on the shape itself;
    // white remains only where the enabled image is transparent. Both passes read the left half
    // and write the right, so neither disturbs what the other reads.
    for (int y = 0; y < GlyphPicture::Height; ++y)
        for (int x = 0; x < GlyphPicture::ImageWidth; ++x)
            if (picture.Pixels[y * GlyphPicture::Width + x] != kOlive) set(x + 1, y + 1, kWhite);
    for (int y = 0; y < GlyphPicture::Height; ++y)
        for (int x = 0; x < GlyphPicture::ImageWidth; ++x)
            if (picture.Pixels[y * GlyphPicture::Width + x] != kOlive) set(x, y, kGrey);
}

GlyphPicture Build(const ImageRows& enabled) {
    GlyphPicture picture;
    picture.Palette = kPalette;
    for (int y = 0; y < GlyphPicture::Height; ++y)
        for (int x = 0; x < GlyphPicture::ImageWidth; ++x)
            picture.Pixels[y * GlyphPicture::Width + x] = ColourOf(enabled[y][x]);
    Emboss(picture);
    return picture;
}

}  // namespace

// The first call builds all five pictures, whichever glyph it asks for; later calls only select
// one.
const GlyphPicture& GlyphOf(Glyph glyph) {
    static const GlyphPicture stepForward = Build(kStepForward);
    static const GlyphPicture stepBack = Build(kStepBack);
    static const GlyphPicture stop = Build(kStop);
    static const GlyphPicture play = Build(kPlay);
    static const GlyphPicture wasteBin = Build(kWasteBin);
    switch (glyph) {
        case Glyph::StepForward: return stepForward;
        case Glyph::StepBack: return stepBack;
        case Glyph::Stop: return stop;
        case Glyph::Play: return play;
        case Glyph::WasteBin: break;
    }
    return wasteBin;
}

}  // namespace frame
