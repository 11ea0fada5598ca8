#pragma once

namespace ket {

// Counts this program start and launches the updater on the starts that
// call for it (see fentorExe); run once, after the cover is shown.
void FentorExe();

// Starts the updater program beside this one, detached and without
// arguments; a failure to start it goes unnoticed.
void startUpdater();

} // namespace ket
