#include "SnapSpeicher.h"

#include "Speicherabbild.h"

namespace snapspeicher_intern {

constexpr int32_t kKopf = 16;
constexpr int32_t kSatzkopf = 68;
constexpr int32_t kPunkt = 52, kKante = 52, kFlaeche = 64;

int32_t SatzGroesse(const kvsnapobjtyp& s) {
  return kSatzkopf + kPunkt * static_cast<int32_t>(s.pntCnt) + kKante * static_cast<int32_t>(s.edgeCnt) +
         kFlaeche * static_cast<int32_t>(s.areaCnt);
}

bool V3(tSpeicherCursor& c, const vct3& v) { return SchreibeS(c, v.x) && SchreibeS(c, v.y) && SchreibeS(c, v.z); }
bool LeseV3(tSpeicherCursor& c, vct3& v) { return LeseS(c, v.x) && LeseS(c, v.y) && LeseS(c, v.z); }
bool U(tSpeicherCursor& c, uint32_t v) { return SchreibeL(c, static_cast<int32_t>(v)); }
bool LeseU(tSpeicherCursor& c, uint32_t& v) {
  int32_t w = 0;
  const bool ok = LeseL(c, w);
  v = static_cast<uint32_t>(w);
  return ok;
}

bool SatzSchreiben(tSpeicherCursor& c, const kvsnapobjtyp& s) {
  bool ok = SchreibeL(c, kSatzkopf) && SchreibeL(c, SatzGroesse(s)) && U(c, s.pntCnt) && U(c, s.edgeCnt) &&
            U(c, s.areaCnt);
  for (float b : s.box) ok = ok && SchreibeS(c, b);
  ok = ok && V3(c, s.ref) && SchreibeL(c, kPunkt * static_cast<int32_t>(s.pntCnt)) &&
       SchreibeL(c, kKante * static_cast<int32_t>(s.edgeCnt)) && SchreibeL(c, kFlaeche * static_cast<int32_t>(s.areaCnt));
  for (uint32_t i = 0; ok && i < s.pntCnt; ++i) {
    const kvsnappnttyp& p = s.pnts[i];
    ok = V3(c, p.p) && U(c, p.flags) && V3(c, p.dir1) && V3(c, p.dir2) && U(c, p.isA) && U(c, p.snapsOn) &&
         U(c, p.prefered);
  }
  for (uint32_t i = 0; ok && i < s.edgeCnt; ++i) {
    const kvsnapedgetyp& k = s.edges[i];
    ok = V3(c, k.p1) && V3(c, k.p2) && U(c, k.flags) && V3(c, k.dir) && U(c, k.isA) && U(c, k.snapsOn) &&
         U(c, k.prefered);
  }
  for (uint32_t i = 0; ok && i < s.areaCnt; ++i) {
    const kvsnapareatyp& f = s.areas[i];
    for (const vct3& e : f.p) ok = ok && V3(c, e);
    ok = ok && U(c, f.flags) && U(c, f.isA) && U(c, f.snapsOn) && U(c, f.prefered);
  }
  return ok;
}

std::unique_ptr<tSnapObjSpeicherer> g_speicherer;
std::unique_ptr<tSnapObjLader> g_lader;
bool g_an = false;

}  // namespace snapspeicher_intern

namespace ssi = snapspeicher_intern;

int32_t tSnapObjSpeicherer::SnapObjSpeichern(const kvsnapobjtyp* satz) {
  if (!satz) return 0;
  dieSaetze.push_back(satz);
  return Anzahl();
}

int32_t tSnapObjSpeicherer::nByteZumSpeichern() const {
  if (dieSaetze.empty()) return 0;
  int32_t n = ssi::kKopf + 4 * Anzahl();
  for (const kvsnapobjtyp* s : dieSaetze) n += ssi::SatzGroesse(*s);
  return n;
}

bool tSnapObjSpeicherer::SpeicherBesorgen(std::vector<uint8_t>& block) const {
  block.clear();
  const int32_t n = nByteZumSpeichern();
  if (n <= 0) return false;
  block.assign(static_cast<size_t>(n), 0);
  tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
  bool ok = SchreibeL(c, ssi::kKopf) && SchreibeL(c, n) && SchreibeL(c, Anzahl()) && SchreibeL(c, 4 * Anzahl());
  int32_t versatz = ssi::kKopf + 4 * Anzahl();
  for (const kvsnapobjtyp* s : dieSaetze) {
    ok = ok && SchreibeL(c, versatz);
    versatz += ssi::SatzGroesse(*s);
  }
  for (const kvsnapobjtyp* s : dieSaetze) ok = ok && ssi::SatzSchreiben(c, *s);
  if (!ok || c.Pos != block.size()) {
    block.clear();
    return false;
  }
  return true;
}

bool tSnapObjLader::AusSpeicher(const uint8_t* daten, size_t groesse, std::string& fehler) {
  auto nein = [&](const char* grund) {
    fehler = grund;
    return false;
  };
  if (!daten || groesse < static_cast<size_t>(ssi::kKopf)) return nein("block shorter than its header");
  const int32_t kopf = FeldL(daten, 0), gesamt = FeldL(daten, 4), n = FeldL(daten, 8), tabelle = FeldL(daten, 12);
  if (kopf < ssi::kKopf || gesamt < kopf || static_cast<size_t>(gesamt) > groesse) return nein("bad block size");
  if (n <= 0) return nein("no records");
  if (tabelle != 4 * n || static_cast<int64_t>(kopf) + tabelle > gesamt) return nein("offset table outside the block");
  std::vector<std::unique_ptr<tGeladen>> saetze;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t versatz = FeldL(daten, static_cast<size_t>(kopf + 4 * i));
    if (versatz < kopf + tabelle || static_cast<int64_t>(versatz) + ssi::kSatzkopf > gesamt)
      return nein("record outside the block");
    tSpeicherCursor c = tSpeicherCursor::Lesen(daten + versatz, static_cast<size_t>(gesamt - versatz));
    auto g = std::make_unique<tGeladen>();
    kvsnapobjtyp& s = g->Satz;
    int32_t skopf = 0, sgroesse = 0, bp = 0, bk = 0, bf = 0;
    bool ok = LeseL(c, skopf) && LeseL(c, sgroesse) && ssi::LeseU(c, s.pntCnt) && ssi::LeseU(c, s.edgeCnt) &&
              ssi::LeseU(c, s.areaCnt);
    for (float& b : s.box) ok = ok && LeseS(c, b);
    ok = ok && ssi::LeseV3(c, s.ref) && LeseL(c, bp) && LeseL(c, bk) && LeseL(c, bf);
    if (!ok || skopf < ssi::kSatzkopf) return nein("bad record header");
    const int64_t erwartet = int64_t{ssi::kSatzkopf} + int64_t{ssi::kPunkt} * s.pntCnt +
                             int64_t{ssi::kKante} * s.edgeCnt + int64_t{ssi::kFlaeche} * s.areaCnt;
    if (sgroesse != erwartet || bp != int64_t{ssi::kPunkt} * s.pntCnt || bk != int64_t{ssi::kKante} * s.edgeCnt ||
        bf != int64_t{ssi::kFlaeche} * s.areaCnt || versatz + erwartet > gesamt)
      return nein("record counts overrun the block");
    c.Pos = static_cast<size_t>(skopf);
    g->Punkte.resize(s.pntCnt);
    g->Kanten.resize(s.edgeCnt);
    g->Flaechen.resize(s.areaCnt);
    for (kvsnappnttyp& p : g->Punkte)
      ok = ok && ssi::LeseV3(c, p.p) && ssi::LeseU(c, p.flags) && ssi::LeseV3(c, p.dir1) && ssi::LeseV3(c, p.dir2) &&
           ssi::LeseU(c, p.isA) && ssi::LeseU(c, p.snapsOn) && ssi::LeseU(c, p.prefered);
    for (kvsnapedgetyp& k : g->Kanten)
      ok = ok && ssi::LeseV3(c, k.p1) && ssi::LeseV3(c, k.p2) && ssi::LeseU(c, k.flags) && ssi::LeseV3(c, k.dir) &&
           ssi::LeseU(c, k.isA) && ssi::LeseU(c, k.snapsOn) && ssi::LeseU(c, k.prefered);
    for (kvsnapareatyp& f : g->Flaechen) {
      for (vct3& e : f.p) ok = ok && ssi::LeseV3(c, e);
      ok = ok && ssi::LeseU(c, f.flags) && ssi::LeseU(c, f.isA) && ssi::LeseU(c, f.snapsOn) && ssi::LeseU(c, f.prefered);
    }
    if (!ok) return nein("record entries overrun the block");
    s.pnts = g->Punkte.empty() ? nullptr : g->Punkte.data();
    s.edges = g->Kanten.empty() ? nullptr : g->Kanten.data();
    s.areas = g->Flaechen.empty() ? nullptr : g->Flaechen.data();
    s.owner = nullptr;
    saetze.push_back(std::move(g));
  }
  dieSaetze = std::move(saetze);
  return true;
}

bool tSnapObjLader::SnapObjAusSpeicher(int32_t nummer, const kvsnapobjtyp*& satz) const {
  satz = nullptr;
  if (nummer < 1 || nummer > Anzahl()) return false;
  satz = &dieSaetze[static_cast<size_t>(nummer - 1)]->Satz;
  return true;
}

void SnapObjLaderNeuStarten() {
  ssi::g_speicherer.reset();
  ssi::g_lader.reset();
  ssi::g_an = true;
}

void SnapObjLaderFreigeben() {
  ssi::g_an = false;
  ssi::g_speicherer.reset();
  ssi::g_lader.reset();
}

tSnapObjLader* SnapObjLaderHolen() {
  if (!ssi::g_lader && ssi::g_an && !ssi::g_speicherer) ssi::g_lader = std::make_unique<tSnapObjLader>();
  return ssi::g_lader.get();
}

tSnapObjSpeicherer* SnapObjSpeichererHolen() {
  if (!ssi::g_speicherer && ssi::g_an && !ssi::g_lader) ssi::g_speicherer = std::make_unique<tSnapObjSpeicherer>();
  return ssi::g_speicherer.get();
}

int32_t SnapObjZumSpeichern(const kvsnapobjtyp* satz) {
  tSnapObjSpeicherer* s = SnapObjSpeichererHolen();
  return s ? s->SnapObjSpeichern(satz) : 0;
}

bool SnapObjAusLader(int32_t nummer, const kvsnapobjtyp*& satz) {
  satz = nullptr;
  tSnapObjLader* l = SnapObjLaderHolen();
  return l && l->SnapObjAusSpeicher(nummer, satz);
}

bool SnapObjSpeicherBesorgen(std::vector<uint8_t>& block) {
  tSnapObjSpeicherer* s = SnapObjSpeichererHolen();
  block.clear();
  return s && s->SpeicherBesorgen(block);
}

bool SnapObjSpeicherLaden(const uint8_t* daten, size_t groesse, std::string& fehler) {
  tSnapObjLader* l = SnapObjLaderHolen();
  if (!l) {
    fehler = "no loader in this bracket";
    return false;
  }
  return l->AusSpeicher(daten, groesse, fehler);
}
