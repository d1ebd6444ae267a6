#pragma once
// Where the parts of a face lie on the 130 x 128 photo, shared by every layer
// so that head, chin, features, hair and beards meet. All values are photo
// pixels; x runs from the left edge, y from the top.
#include <QPainterPath>
#include <QPoint>
#include <QRadialGradient>
#include <QSize>

namespace art::photofit {

// Layer origins and sizes on the photo.
inline constexpr QPoint BackgroundOrigin{0, 2};
inline constexpr QPoint BackHairOrigin{12, 0};
inline constexpr QPoint HeadOrigin{11, 0};
inline constexpr QPoint ChinOrigin{11, 48};
inline constexpr QPoint MouthOrigin{42, 79};
inline constexpr QPoint NoseOrigin{46, 44};
inline constexpr QPoint BeardOrigin{11, 0};
inline constexpr QPoint TopHairOrigin{12, 0};
inline constexpr QSize BackgroundSize{122, 118};
inline constexpr QSize HeadSize{100, 120};
inline constexpr QSize ChinSize{100, 72};
inline constexpr QSize MouthSize{37, 23};
inline constexpr QSize NoseSize{30, 44};
inline constexpr QSize HairSize{100, 120};  // back hair, top hair and beards

// The face's vertical centre line.
inline constexpr double Cx = 61.0;
// The skull is an ellipse around (Cx, SkullCy), HeadRx wide each side.
inline constexpr double SkullCy = 52.0;
inline constexpr double SkullRy = 45.0;
// The head image's skin ends here; the chin image covers from JawTopY down,
// following the skull's outline as far as JoinY.
inline constexpr double JawTopY = 58.0;
inline constexpr double JoinY = 66.0;
inline constexpr double EyeY = 50.0;
inline constexpr double EyeDx = 12.5;  // eye centres at Cx - EyeDx and Cx + EyeDx
inline constexpr double BrowY = 43.5;
inline constexpr double NoseBaseY = 71.0;
inline constexpr double MouthY = 86.0;
inline constexpr int ChinCount = 12;

double SkullRx(int race);
// Half-width of the skull at height y (0 outside it).
double SkullHalfWidth(int race, double y);
QPainterPath SkullPath(int race);

// The lower face of chin image `chin` (0 to 11): its filled region from
// JawTopY down, and the outline drawn along its sides and bottom.
QPainterPath JawPath(int race, int chin);
QPainterPath JawOutline(int race, int chin);
double ChinBottomY(int chin);

// Whether the photo pixel (x, y) lies inside every chin of the race: where a
// beard can grow whichever chin the face has.
bool InsideEveryJaw(int race, int x, int y);

// The skin's shading: light from the upper left; the same on every layer, so
// that head and chin meet without a seam.
QRadialGradient SkinGradient(int race);

}  // namespace art::photofit
