#pragma once
// Showing a window from inside a long procedure that does not return to the
// event loop (start-up, a save). A window system maps a new window
// asynchronously, and until then nothing painted on it reaches the screen;
// this waits until the window is on screen (at most half a second), handling
// only the window system's own events, never the user's input, and paints it
// once.
class QWidget;

namespace platform {

void ShowNow(QWidget* window);

}  // namespace platform
