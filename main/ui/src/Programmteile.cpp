// The parts of the model the program works with, handed over once at start.
#include "Elemente2D.h"
#include "GlobaleMBDaten.h"
#include "Hauptfenster.h"
#include "Hilfslinien.h"
#include "Hoehenkoten.h"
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
  // The construction modes make their tools through the tool factory.
  KonstruktionswerkzeugeAnmelden();
  // Importing buildings asks which extras come along.
  GebaeudeLadenDialogAnmelden();
}
