#pragma once
// The window of the program that a box or dialog it asks belongs to, and opens centred over.

class QWidget;

namespace ts {

// The active window of the program. While none is, the window of the program that was active last and is still
// shown: a dialog of the program that has just closed (a file dialog, another box) leaves no window active until
// the window system gives the activation back, which it does only once the program's events run again, and the
// question that follows at once belongs to the window the user was working in. Never a window that is hidden or
// closed. None before any window of the program has been active: the box then opens in the middle of the screen.
QWidget *boxOwner();
// Starts following which window of the program is active, once for the application; the program's dialogs do so as
// they are made, before the program shows its first window.
void followActiveWindows();

} // namespace ts
