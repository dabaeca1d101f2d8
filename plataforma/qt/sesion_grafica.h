// What the program does before and while Qt is started: without a display to draw on, Qt would
// abort with English advice to reinstall it; the program says in Spanish what it needs and
// ends with code 1.
#pragma once

#include <string>

// Told to a user who starts the program outside a graphical session; sMotivo goes in the
// parentheses.
std::string gsSinSesionGrafica(const std::string& sMotivo);

// True when there is a session to show windows in, or when the user names Qt's platform
// himself (-platform on the command line, QT_QPA_PLATFORM): Qt then does what he asked.
bool gbHaySesionGrafica(int argc, char* argv[]);

// Writes the message (no DISPLAY nor WAYLAND_DISPLAY) to the error output and gives the exit
// code (1).
int gnSinSesionGrafica();

// Watches the start of Qt's application, from its construction until terminar(): when Qt
// cannot open the display it was pointed at (a stale DISPLAY, an X server that refuses the
// connection, a dead WAYLAND_DISPLAY, a platform named without its display), the program
// writes the same Spanish message, naming that display, and ends with code 1 instead of
// Qt's abort. Qt's own messages of those moments are held back, and passed on as they would
// have been once Qt has started.
class VigilanciaArranqueQt {
 public:
  VigilanciaArranqueQt(int argc, char* argv[]);
  ~VigilanciaArranqueQt();
  VigilanciaArranqueQt(const VigilanciaArranqueQt&) = delete;
  VigilanciaArranqueQt& operator=(const VigilanciaArranqueQt&) = delete;
  void terminar();

 private:
  bool m_bTerminada = false;
};
