#pragma once

class KavrentoAppServices;

// The session services of the running application object.
KavrentoAppServices *sessionServices();
