// The parts of the model the program works with, handed over once at start.
#include "Deckenplatte.h"
#include "Elemente2D.h"
#include "Flaechenwerkzeuge.h"
#include "GlobaleMBDaten.h"
#include "Hauptfenster.h"
#include "Hilfslinien.h"
#include "Hoehenkoten.h"
#include "Kaminwerkzeuge.h"
#include "Schornstein.h"
#include "KleineDialoge.h"
#include "Massesammlungen.h"
#include "Mauerliste.h"
#include "Raumdaten.h"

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
  // Supports and chimneys are drawn and stored, and their tools make them.
  GebautesAnmelden();
  KaminwerkzeugeAnschliessen();
  // Ceiling slabs likewise; the slab tools make them from their outlines.
  DeckenplattenAnmelden();
  FlaechenErzeugerAnschliessen();
  // The construction modes make their tools through the tool factory.
  KonstruktionswerkzeugeAnmelden();
  // Importing buildings asks which extras come along.
  GebaeudeLadenDialogAnmelden();
}
