#include "perfil.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Linea {
  std::string texto;  // without its line end
  std::string fin;    // "\r\n", "\n" or "" for a last line without one
};

std::string recortar(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

bool igualSinMayusculas(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// A UTF-8 byte-order mark that an editor may put at the start of the file.
constexpr char csMarcaOrden[] = "\xEF\xBB\xBF";

struct Contenido {
  std::vector<Linea> lineas;
  bool bMarcaOrden = false;  // the file starts with a byte-order mark, kept on rewrite
};

enum class Lectura { Leido, NoExiste, Fallido };

// A file that is not there reads as empty; one that is there but cannot be read is a
// failure, so that a write never replaces lines it could not see. Only a regular file is
// read: a FIFO would hold the caller in open() until something wrote to it, and opening a
// device may have effects of its own, so what the name leads to is looked at first, and it
// is opened without blocking. Anything else is a failure too, so that it is never written
// through or replaced.
Lectura leerContenido(const std::string& sFichero, Contenido& contenido) {
  struct stat st {};
  if (::stat(sFichero.c_str(), &st) != 0) return errno == ENOENT ? Lectura::NoExiste : Lectura::Fallido;
  if (!S_ISREG(st.st_mode)) return Lectura::Fallido;
  const int fd = ::open(sFichero.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Lectura::NoExiste : Lectura::Fallido;
  std::string s;
  bool bBien = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  char buffer[8192];
  while (bBien) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      bBien = n == 0;
      break;
    }
    s.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!bBien) return Lectura::Fallido;

  size_t i = 0;
  if (s.compare(0, 3, csMarcaOrden) == 0) {
    contenido.bMarcaOrden = true;
    i = 3;
  }
  while (i < s.size()) {
    const size_t nl = s.find('\n', i);
    if (nl == std::string::npos) {
      contenido.lineas.push_back({s.substr(i), ""});
      break;
    }
    const bool cr = nl > i && s[nl - 1] == '\r';
    contenido.lineas.push_back({s.substr(i, nl - i - (cr ? 1 : 0)), cr ? "\r\n" : "\n"});
    i = nl + 1;
  }
  return Lectura::Leido;
}

// The name inside "[...]" when the line is a section header.
bool esSeccion(const std::string& sLinea, std::string& sNombre) {
  const std::string t = recortar(sLinea);
  if (t.size() < 2 || t.front() != '[') return false;
  const auto cierre = t.find(']');
  if (cierre == std::string::npos) return false;
  sNombre = recortar(t.substr(1, cierre - 1));
  return true;
}

// The key and value of a "key=value" line.
bool esClave(const std::string& sLinea, std::string& sNombre, std::string& sValor) {
  const auto igual = sLinea.find('=');
  if (igual == std::string::npos) return false;
  sNombre = recortar(sLinea.substr(0, igual));
  sValor = recortar(sLinea.substr(igual + 1));
  return true;
}

// Index of the header of the section, or -1.
long buscarSeccion(const std::vector<Linea>& lineas, const std::string& sSeccion) {
  std::string sNombre;
  for (size_t i = 0; i < lineas.size(); ++i)
    if (esSeccion(lineas[i].texto, sNombre) && igualSinMayusculas(sNombre, sSeccion)) return static_cast<long>(i);
  return -1;
}

}  // namespace

std::string gsLeerCadenaPerfil(const std::string& sSeccion, const std::string& sClave,
                               const std::string& sPredeterminado, size_t nTamano, const std::string& sFichero) {
  std::string sResultado = sPredeterminado.substr(0, sPredeterminado.find_last_not_of(' ') + 1);
  if (sPredeterminado.find_first_not_of(' ') == std::string::npos) sResultado.clear();
  Contenido contenido;
  if (leerContenido(sFichero, contenido) == Lectura::Leido) {
    const std::vector<Linea>& lineas = contenido.lineas;
    const long nSeccion = buscarSeccion(lineas, sSeccion);
    std::string sNombre, sValor;
    for (size_t i = static_cast<size_t>(nSeccion + 1); nSeccion >= 0 && i < lineas.size(); ++i) {
      if (esSeccion(lineas[i].texto, sNombre)) break;
      if (esClave(lineas[i].texto, sNombre, sValor) && igualSinMayusculas(sNombre, sClave)) {
        // A value written between matching quotes is read without them.
        if (sValor.size() >= 2 && (sValor.front() == '"' || sValor.front() == '\'') && sValor.back() == sValor.front())
          sValor = sValor.substr(1, sValor.size() - 2);
        sResultado = sValor;
        break;
      }
    }
  }
  if (nTamano == 0) return "";
  if (sResultado.size() > nTamano - 1) sResultado.resize(nTamano - 1);
  return sResultado;
}

bool gbEscribirCadenaPerfil(const std::string& sSeccion, const std::string& sClave, const std::string& sValor,
                            const std::string& sFichero) {
  Contenido contenido;
  if (leerContenido(sFichero, contenido) == Lectura::Fallido) return false;
  std::vector<Linea>& lineas = contenido.lineas;
  std::string sFin = "\r\n";
  if (!lineas.empty() && !lineas.front().fin.empty()) sFin = lineas.front().fin;
  const Linea nueva{sClave + "=" + sValor, sFin};

  const long nSeccion = buscarSeccion(lineas, sSeccion);
  if (nSeccion < 0) {
    if (!lineas.empty() && lineas.back().fin.empty()) lineas.back().fin = sFin;
    lineas.push_back({"[" + sSeccion + "]", sFin});
    lineas.push_back(nueva);
  } else {
    size_t nInsertar = static_cast<size_t>(nSeccion) + 1;
    bool bHecho = false;
    std::string sNombre, sViejo;
    for (size_t i = nInsertar; i < lineas.size(); ++i) {
      if (esSeccion(lineas[i].texto, sNombre)) break;
      if (esClave(lineas[i].texto, sNombre, sViejo) && igualSinMayusculas(sNombre, sClave)) {
        lineas[i].texto = nueva.texto;
        bHecho = true;
        break;
      }
      if (!recortar(lineas[i].texto).empty()) nInsertar = i + 1;
    }
    if (!bHecho) {
      if (lineas[nInsertar - 1].fin.empty()) lineas[nInsertar - 1].fin = sFin;
      lineas.insert(lineas.begin() + static_cast<long>(nInsertar), nueva);
    }
  }

  // Written to a fresh temporary file beside the target and renamed over it only when
  // every byte is down: a failed write never leaves half a file, the file keeps its
  // permissions, a file reached through a link is written where the link points, and a
  // read-only file or folder refuses the write.
  // Unbuffered, so that the write's count says what reached the file: a buffered write
  // counts bytes still in memory, and a full disk then shows only at the final flush, which
  // commit() does not always report (it renamed an empty file over the old one).
  QSaveFile f(QFile::decodeName(sFichero.c_str()));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  std::string s = contenido.bMarcaOrden ? csMarcaOrden : "";
  for (const auto& l : lineas) s += l.texto + l.fin;
  // An uncommitted file is discarded with the object, the target left as it was.
  if (f.write(s.data(), static_cast<qint64>(s.size())) != static_cast<qint64>(s.size())) return false;
  if (!f.flush() || f.error() != QFileDevice::NoError) return false;
  return f.commit();
}
