// The animation and the slideshow tick while a real search of the window runs, and stop when
// it ends.
#include <gtest/gtest.h>

#include <QTimer>

#include "hebreo/basVariables.h"
#include "asistente_prueba.h"

TEST_F(Asistente, AnimacionYPaseCorrenDuranteLaBusqueda) {
  for (const bool bSegunda : {false, true}) {
    SCOPED_TRACE(bSegunda ? "segunda búsqueda" : "primera búsqueda");
    const int16_t nPasoBusqueda = bSegunda ? 4 : 2;
    QString sAnimacionAlEmpezar;
    QStringList asAnimaciones;
    int16_t nTicsPase = 0;
    // The step changes yield while they build the label rows: wait for the search panel.
    AlCeder([&] { return gnPaso == nPasoBusqueda && p->fraBuscando->isVisible(); },
            [&] {
              // Held inside one of the search's yields for a second: the timers fire nested.
              EXPECT_TRUE(p->tmrBuscandoAnimado->isActive());
              EXPECT_TRUE(p->tmrIlus->isActive());
              sAnimacionAlEmpezar = p->lblBuscandoAnimado->text();
              Esperar([&] {
                if (!asAnimaciones.contains(p->lblBuscandoAnimado->text())) asAnimaciones << p->lblBuscandoAnimado->text();
                return false;
              }, 1100);
              nTicsPase = gnSegundosIlus;
            });
    if (bSegunda) {
      BuscarSegundo(QStringLiteral("bgd"));
    } else {
      BuscarPrimero(QStringLiteral("shalom"));
    }
    EXPECT_EQ(gnPaso, nPasoBusqueda + 1);
    // Four animation ticks a second, each a new text; one slideshow tick a second.
    EXPECT_GE(asAnimaciones.size() - asAnimaciones.count(sAnimacionAlEmpezar), 3);
    EXPECT_GE(nTicsPase, 1);
    EXPECT_FALSE(p->tmrBuscandoAnimado->isActive());
    EXPECT_FALSE(p->tmrIlus->isActive());
  }
}
