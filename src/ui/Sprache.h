#pragma once
// German throughout: Qt's own texts (message box buttons, file dialog) from
// Qt's German translation, and the German locale.
class QCoreApplication;

namespace rudo {

// Returns false when Qt's German translation could not be loaded (the
// program still runs, with Qt's English button texts).
bool DeutschEinrichten(QCoreApplication& app);

} // namespace rudo
