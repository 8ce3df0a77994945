// The terrain form assistant's tools (construction mode 33): rectangle, three points and four
// points; the first confirmed point starts the variant's cycle, every further one is its click.
#pragma once
#include "Elementwerkzeuge.h"

class tkvKW_TerrAssRechteck : public tkvKW_Polygon {
 public:
  int32_t NumDlgTyp() override { return 53; }
  bool DenZyklusStarten(tkvKonstMBManager* k, const tV2& p) override;
};
class tkvKW_TerrAss3Punkt : public tkvKW_TerrAssRechteck {
 public:
  int32_t NumDlgTyp() override { return 54; }
  void KlassifizierenIntern(tNumDialog* dialog) override;
};
class tkvKW_TerrAss4Punkt : public tkvKW_TerrAssRechteck {
 public:
  int32_t NumDlgTyp() override { return 55; }
};

void TerrainassistentEintragen();
