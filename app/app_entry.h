#pragma once

// Builds the application's root view inside the engine's view.
void runLupradinApp();
