#pragma once

#include <QWidget>
#include <functional>

// Runs `then` once the window has been painted for the first time, children and all: the moment it
// stands on the screen ready for the user.
void AfterFirstPaint(QWidget& window, std::function<void()> then);
