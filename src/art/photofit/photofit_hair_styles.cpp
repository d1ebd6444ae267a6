/*
 * Turns a top-hair number and a race into a filled-in Style by layering three sources: the
 * defaults in the struct, a preset for race 1, and then the values of the matching case. Later
 * layers win, so a case lists what it changes and inherits the rest. Nothing is drawn or stored
 * here. Heights are photo rows counted from the top, so a larger CentreY or TempleY means a lower
 * hairline.
 */
#include "art/photofit/photofit_hair_styles.h"

namespace art::photofit {

// Race matters only through the preset and cases 4, 5 and 6; every other case gives its own values
// to all races. The cases are not in numeric order, which has no effect since each ends in a
// break.
Style StyleOf(int number, int race)
{
    const bool afro = race == 1;
    Style s;
    // This must come before the switch, as a case that sets Grain or Shine replaces it. Number 2
    // with race 1 ends up with Parted grain but keeps the Shine of 0.15.
    if (afro) {
        s.Grain = Texture::Curls;
        s.Shine = 0.15;
    }
    switch (number) {
    case 1:  // shaved
        s.Stubble = 0.55;
        // The photo has 128 rows, so 200 lies below its bottom edge and marks no real row. Grain
        // is not set here, so the preset or the default stays.
        s.StubbleTop = 200;
        s.CentreY = 27;
        s.TempleY = 31;
        break;
    case 4:  // crew cut
        s.Top = 2.5; s.Side = 1.5; s.CentreY = 29; s.TempleY = 28; s.SideburnY = 50;
        // Assigning Grain would overwrite the preset for race 1, so the choice of Curls is
        // repeated here and in the next two cases.
        s.Grain = afro ? Texture::Curls : Texture::Bristles;
        s.Shine = 0.25;
        break;
    case 5:  // short crop with a little fringe
        s.Top = 2.6; s.Side = 1.6; s.Line = Front::Straight; s.CentreY = 32; s.TempleY = 33; s.Teeth = 1.5;
        s.Grain = afro ? Texture::Curls : Texture::Forward;
        break;
    case 6:  // receding
        s.Top = 2.2; s.Side = 1.6; s.Line = Front::Receding; s.CentreY = 25; s.TempleY = 20; s.Inset = 9;
        s.Grain = afro ? Texture::Curls : Texture::Back;
        break;
    case 2:  // side parting
        // The parting lies at Cx - 11, which is x = 50.
        s.Top = 6; s.Side = 2.6; s.CentreY = 29; s.TempleY = 28; s.Part = -11; s.Grain = Texture::Parted;
        break;
    case 3:  // flat-top
        s.Shape = Outline::Flat; s.Top = 5; s.Side = 1.4; s.CentreY = 29; s.TempleY = 28;
        s.Grain = Texture::Bristles; s.SideburnY = 50;
        break;
    case 7:  // swept back
        s.Top = 6.5; s.Side = 2.4; s.CentreY = 27; s.TempleY = 26; s.Grain = Texture::Back; s.Shine = 0.6;
        break;
    case 8:  // centre parting, curtains
        // A Part of 0 means no parting, so a parting in the middle needs a tiny offset: 0.01 puts
        // it at x = 61.01.
        s.Top = 4; s.Side = 3; s.Line = Front::Curtains; s.CentreY = 26; s.TempleY = 39; s.Part = 0.01;
        s.Grain = Texture::Parted;
        break;
    case 9:  // feathered, layered
        s.Shape = Outline::Ragged; s.Top = 5; s.Side = 2.6; s.Line = Front::Swept; s.CentreY = 31; s.TempleY = 29;
        // The fringe's right end lies 5 rows lower than it would without Sweep.
        s.Sweep = 5; s.Part = 9; s.Grain = Texture::Parted; s.Bump = 2.2; s.Teeth = 2;
        break;
    case 10:  // short curls
        s.Shape = Outline::Bumpy; s.Top = 3.5; s.Side = 2.5; s.Bump = 2.6; s.CentreY = 31; s.TempleY = 34;
        s.Grain = Texture::Curls;
        break;
    case 11:  // wavy, swept to the side
        s.Shape = Outline::Ragged; s.Top = 6; s.Side = 3; s.Line = Front::Swept; s.CentreY = 32; s.TempleY = 29;
        s.Sweep = 9; s.Part = -12; s.Grain = Texture::Parted; s.Bump = 1.5;
        break;
    case 13:  // mop-top fringe
        s.Top = 6; s.Side = 3.5; s.Line = Front::Straight; s.CentreY = 38; s.TempleY = 39; s.SideY = 50;
        s.Teeth = 2.5; s.Grain = Texture::Forward;
        break;
    case 14:  // side parting with a long fringe
        s.Top = 6; s.Side = 2.6; s.Line = Front::Swept; s.CentreY = 33; s.TempleY = 30; s.Sweep = 8;
        s.Part = -12; s.Grain = Texture::Parted; s.Teeth = 2;
        break;
    case 15:  // high and tight
        s.Stubble = 0.5; s.StubbleTop = 30; s.Top = 2.5; s.Side = 0; s.CentreY = 29; s.TempleY = 31;
        s.Grain = Texture::Bristles;
        break;
    case 16:  // thinning on top
        // A StubbleTop of -1 is above the photo's first row.
        s.Stubble = 0.35; s.StubbleTop = -1; s.Line = Front::Receding; s.CentreY = 27; s.TempleY = 24;
        s.Inset = 7; s.Top = 1.5; s.Side = 1.6; s.Grain = Texture::Back;
        break;
    case 20:  // slicked back
        // Shares its hairline with number 7 but lies flatter, 3.5 above the skull instead of 6.5,
        // and has the strongest Shine in the table.
        s.Top = 3.5; s.Side = 1.8; s.CentreY = 27; s.TempleY = 26; s.Grain = Texture::Back; s.Shine = 0.9;
        break;
    case 21:  // messy
        s.Shape = Outline::Ragged; s.Top = 5; s.Side = 3; s.Line = Front::Straight; s.CentreY = 33; s.TempleY = 34;
        s.Teeth = 3; s.Bump = 2.5; s.Grain = Texture::Forward;
        break;
    case 23:  // quiff
        s.Top = 4.5; s.Side = 2.2; s.CentreY = 28; s.TempleY = 27; s.Grain = Texture::Back; s.Bump = 7; s.Shine = 0.7;
        break;
    case 25:  // long curtains
        // Like number 8, but the temples come down to 42 instead of 39 and the sides to 51 instead
        // of the default 47.
        s.Top = 5; s.Side = 4; s.Line = Front::Curtains; s.CentreY = 26; s.TempleY = 42; s.SideY = 51;
        s.Part = 0.01; s.Grain = Texture::Parted;
        break;
    case 26:  // bald, with hair left at the sides
        // Top 0 adds no height over the skull, leaving only the 1.5 at the sides. CentreY 60 is
        // lower than the eyes at 50, while no other style goes below 40.
        s.Stubble = 0; s.Top = 0; s.Side = 1.5; s.Line = Front::Receding; s.CentreY = 60; s.TempleY = 38;
        s.Inset = 3; s.Grain = Texture::Back;
        break;
    case 31:  // gelled spikes
        // For a spiky outline Bump is the length of the spikes, not a radius, and Spikes has to be
        // set too because its default is 0.
        s.Shape = Outline::Spiky; s.Top = 2; s.Side = 1.8; s.Bump = 5; s.Spikes = 8; s.CentreY = 29;
        s.Grain = Texture::Bristles; s.Shine = 0.7;
        break;
    case 32:  // floppy fringe
        s.Top = 5; s.Side = 3; s.Line = Front::Straight; s.CentreY = 39; s.TempleY = 38; s.Teeth = 3;
        s.Grain = Texture::Forward;
        break;
    case 33:  // short spikes
        s.Shape = Outline::Spiky; s.Top = 2.5; s.Side = 1.8; s.Bump = 3.5; s.Spikes = 9; s.CentreY = 30;
        s.Grain = Texture::Bristles;
        break;
    case 34:  // bowl cut
        // SideY equals SideburnY, so sides and sideburns end on one level. The negative Inset puts
        // the temples 2 pixels outside the skull's edge.
        s.Top = 5; s.Side = 4; s.Line = Front::Straight; s.CentreY = 38; s.TempleY = 38; s.SideY = 53;
        s.SideburnY = 53; s.Inset = -2; s.Grain = Texture::Forward;
        break;
    case 35:  // high-top fade
        // The skull's top is at 52 - 45 = 7, so a Top of 7 brings the hair to row 0, the photo's
        // upper edge. A larger value would run off the picture.
        s.Shape = Outline::Flat; s.Top = 7; s.Side = 0.5; s.Stubble = 0.6; s.StubbleTop = 36; s.Grain = Texture::Curls;
        break;
    case 37:  // short afro
        s.Shape = Outline::Bumpy; s.Top = 4; s.Side = 3; s.Bump = 2; s.Grain = Texture::Curls;
        break;
    case 38:  // cornrows
        s.Top = 1.5; s.Side = 1; s.CentreY = 27; s.TempleY = 27; s.Grain = Texture::Rows; s.Shine = 0.3;
        break;
    case 39:  // flat-top, shaved sides
        s.Shape = Outline::Flat; s.Top = 4.5; s.Side = 0.5; s.Stubble = 0.55; s.StubbleTop = 33;
        s.Grain = Texture::Curls;
        break;
    case 40:  // close crop with a shaved parting
        s.Top = 1.8; s.Side = 1.2; s.Grain = Texture::Curls; s.ShavedLine = true;
        break;
    case 41:  // twists
        s.Shape = Outline::Bumpy; s.Top = 4.5; s.Side = 2.5; s.Bump = 1.8; s.Grain = Texture::Twists;
        break;
    case 42:  // short dreads
        s.Shape = Outline::Bumpy; s.Top = 5; s.Side = 3; s.Bump = 2.8; s.Grain = Texture::Twists; s.CentreY = 30;
        break;
    case 43:  // medium afro
        s.Shape = Outline::Bumpy; s.Top = 6; s.Side = 5; s.Bump = 3; s.Grain = Texture::Curls; s.SideY = 50;
        break;
    case 44:  // shaved, with lines cut in
        // As with number 1, Grain is left to the preset or the default.
        s.Stubble = 0.6; s.StubbleTop = 200; s.ShavedLine = true;
        break;
    case 45:  // big afro
        s.Shape = Outline::Bumpy; s.Top = 7; s.Side = 8; s.Bump = 3.5; s.Grain = Texture::Curls; s.SideY = 52;
        s.CentreY = 30;
        break;
    case 46:  // waves
        s.Top = 1.6; s.Side = 1.2; s.Grain = Texture::Waves; s.Shine = 0.35;
        break;
    case 47:  // receding, short
        s.Top = 2; s.Side = 1.5; s.Line = Front::Receding; s.CentreY = 25; s.TempleY = 21; s.Inset = 9;
        s.Grain = Texture::Curls;
        break;
    case 48:  // short afro with a side parting
        s.Shape = Outline::Bumpy; s.Top = 3; s.Side = 2.5; s.Bump = 1.8; s.Grain = Texture::Curls;
        // Of the styles with a ShavedLine, this one alone also sets Part, at x = 51.
        s.ShavedLine = true; s.Part = -10;
        break;
    case 49:  // long spiky fringe
        s.Top = 5; s.Side = 3; s.Line = Front::Straight; s.CentreY = 36; s.TempleY = 37; s.Teeth = 5;
        s.Grain = Texture::Forward; s.Shape = Outline::Ragged; s.Bump = 2;
        break;
    case 50:  // heavy straight fringe
        // The fringe ends 3.5 rows above the brows at 43.5, the lowest CentreY of the fringed
        // styles.
        s.Top = 6; s.Side = 4; s.Line = Front::Straight; s.CentreY = 40; s.TempleY = 40; s.SideY = 50;
        s.Grain = Texture::Forward; s.Shine = 0.7;
        break;
    case 51:  // brushed-up spikes
        s.Shape = Outline::Spiky; s.Top = 3; s.Side = 1.5; s.Bump = 4.5; s.Spikes = 11; s.CentreY = 29;
        s.Grain = Texture::Bristles;
        break;
    // Numbers without a case, such as 12 or 36, are not an error: they get the default smooth cap,
    // with Curls and low Shine for race 1.
    default:
        break;
    }
    return s;
}

}  // namespace art::photofit
