// The terrain form assistant's tools.
#include "Terrainassistent.h"

#include "Eingabearten.h"
#include "Gelaendeformzyklen.h"
#include "KonstMBManager.h"
#include "Werkzeugfabrik.h"

bool tkvKW_TerrAssRechteck::DenZyklusStarten(tkvKonstMBManager* k, const tV2& p) {
  const uint8_t variante = EingabeartVon(OV_INPUTMODE_TerrainAssistent);
  return k->ZyklusStarten([&]() { return TerrAssZyklusErzeugen(k, p, variante); });
}

void tkvKW_TerrAss3Punkt::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25616);
  DefiniereAlsXY(2, 25632);
}

void TerrainassistentEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_TerrainAssistent, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0: return new tkvKW_TerrAssRechteck();
      case 1: return new tkvKW_TerrAss3Punkt();
      case 2: return new tkvKW_TerrAss4Punkt();
      default: return nullptr;
    }
  });
}
