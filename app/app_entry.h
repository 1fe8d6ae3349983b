#pragma once

#include <qcoro/qcorotask.h>

// The application's entry point: starts the start-up below and returns at once.
void runLupradinApp();

// Start-up in its fixed order; ends when the root screen runs in the engine's view.
QCoro::Task<> startLupradinApp();
