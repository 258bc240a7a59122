#pragma once

// SIGINT and SIGTERM as a request to end the run. The first one only records itself, and the frame loop,
// which reads received() every frame, ends the run through the normal quit path (quit messages, saved
// preferences). Receiving it gives both signals back their default disposition, so a second one ends the
// process at once, for a quit path that hangs.
class QuitSignals {
public:
    static void Install();
    // The signal received, or 0 while none came.
    static int received();
};
