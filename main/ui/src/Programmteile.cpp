// The parts of the model the program works with, handed over once at start.
#include "Balkon.h"
#include "Dach.h"
#include "Deckenplatte.h"
#include "Elemente2D.h"
#include "Flaechenwerkzeuge.h"
#include "GlobaleMBDaten.h"
#include "Hauptfenster.h"
#include "Hilfslinien.h"
#include "Hoehenkoten.h"
#include "Kaminwerkzeuge.h"
#include "Schornstein.h"
#include "AlleSchnitte.h"
#include "Schnittwerkzeuge.h"
#include "KleineDialoge.h"
#include "Klaenge.h"
#include "Massesammlungen.h"
#include "Massstabsbalken.h"
#include "Mauerliste.h"
#include "Nordpfeil.h"
#include "Planansicht.h"
#include "Podest.h"
#include "Raumdaten.h"
#include "Textelement.h"
#include "Walkmodus.h"
#include "Wandmasse.h"

void ProgrammteileAnmelden() {
  // Storeys read and made from now on hold wall lists, not kept bytes.
  MauerlisteAlsGeschossinhaltAnmelden();
  // Rooms keep their data across rebuilds, and the views show every storey's rooms.
  RaeumeAnmelden();
  Sichtbarkeitsquellen().Raeume = &RaeumeDesGeschosses;
  // Dimensions, texts, height marks and 2D elements are stored with their buildings and drawn
  // in the plan.
  BemassungsbloeckeAnmelden();
  TextbloeckeAnmelden();
  HoehenkotenAnmelden();
  Elemente2DBlockAnmelden();
  HilfslinienAnmelden();
  // The plan's show-all takes them in; scale bars only for show-all, not the visible area.
  AllesZeigenSammlungAnmelden([]() -> tGlobaleSammlung& { return AlleMasse(); }, false);
  AllesZeigenSammlungAnmelden([]() -> tGlobaleSammlung& { return AlleWinkelMasse(); }, false);
  AllesZeigenSammlungAnmelden([]() -> tGlobaleSammlung& { return AlleWandMasse(); }, false);
  AllesZeigenSammlungAnmelden([]() -> tGlobaleSammlung& { return GlobaleTexte(); }, false);
  AllesZeigenSammlungAnmelden([]() -> tGlobaleSammlung& { return AlleHoehenkoten(); }, false);
  AllesZeigenSammlungAnmelden([]() -> tGlobaleSammlung& { return AlleMassstabBalken(); }, true);
  // Supports and chimneys are drawn and stored, and their tools make them.
  GebautesAnmelden();
  KaminwerkzeugeAnschliessen();
  // Ceiling slabs likewise; the slab tools make them from their outlines.
  DeckenplattenAnmelden();
  // Landings and balconies likewise; their tools make them from their outlines.
  PodesteAnmelden();
  BalkoneAnmelden();
  // Roofs likewise: drawn, raised, stored, and their walls clipped at them.
  DaecherAnmelden();
  FlaechenErzeugerAnschliessen();
  // Sections likewise: their cut lines drawn and stored; the section tools make them.
  SchnitteAnmelden();
  SchnittErzeugerAnschliessen();
  // The construction modes make their tools through the tool factory.
  KonstruktionswerkzeugeAnmelden();
  // The plan shows the north arrow over everything while its switch is on.
  NordpfeilMalerSetzen([](HDC dc, const tWeltAbbildung& abbildung) { Nordpfeil().inDC(dc, abbildung, true, false); });
  // Walking and the lift are heard through the program's sounds.
  GehGeraeusche() = {&GehGeraeuschAbspielen, &GehGeraeuschStoppen};
  // Importing buildings asks which extras come along.
  GebaeudeLadenDialogAnmelden();
}
