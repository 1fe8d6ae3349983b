#pragma once

// Wires the program together: hands the route table to the application object, the menu table
// to the menu and the task service's sign-out to the session helpers, so that neither the
// core nor the application object knows a feature. Runs before the first application object
// is made; running it again changes nothing.
void composeLupradin();
