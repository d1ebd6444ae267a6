#pragma once
// The hairstyles of the top-hair bitmaps, one for each top-hair number of the
// hair tables, as the parameters the top-hair drawing works from. Numbers 1 to
// 34 are shared by the races, 35 to 48 are Afro-Caribbean styles and 49 to 51
// Oriental ones. 1, 3, 4, 5, 6, 10, 15, 16, 26 and 33 are only ever short
// cuts; every other top is also worn long, over back hair, so it must look
// right both ways.

namespace art::photofit {

enum class Outline { Smooth, Flat, Bumpy, Spiky, Ragged };
enum class Front { Natural, Straight, Curtains, Swept, Receding };
enum class Texture { None, Back, Forward, Parted, Curls, Bristles, Rows, Waves, Twists };

struct Style {
    Outline Shape = Outline::Smooth;
    double Top = 3;   // height of the hair above the skull
    double Side = 2;  // thickness at the sides
    Front Line = Front::Natural;
    double CentreY = 29;    // the hairline in the middle of the forehead
    double TempleY = 28;    // the hairline at the temples
    double Inset = 4;       // how far in from the skull's edge the temples are
    double SideY = 47;      // where the hair at the sides ends, over the ears
    double SideburnY = 53;  // the lower end of the sideburns
    double Sweep = 0;       // the right end of a swept fringe lies this much lower
    double Part = 0;        // the parting's offset from the centre, 0 for none
    Texture Grain = Texture::Back;
    double Bump = 0;  // radius of bumps, or length of spikes
    int Spikes = 0;
    double Teeth = 0;       // length of the points along a fringe
    double Stubble = 0;     // crop the whole skull to stubble of this density first
    double StubbleTop = 0;  // and keep solid hair only above this height
    double Shine = 0.4;
    bool ShavedLine = false;
};

// The style of a top-hair number; race 1 gives tight curls to the shared
// styles.
Style StyleOf(int number, int race);

}  // namespace art::photofit
