// Exporter runs, the outside render program's start, the web hand-over file and object links.
#include <gtest/gtest.h>
#include <windows.h>

#include "Ansichtsexporte.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"

#include <stdexcept>
#include <string>

namespace {

std::string ProgrammOrdner() {
  char pfad[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, pfad, MAX_PATH);
  std::string p = pfad;
  return p.substr(0, p.find_last_of('\\') + 1);
}

std::string Lesen(const std::string& datei) {
  std::string s;
  HANDLE h = CreateFileA(datei.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return s;
  char puffer[4096];
  DWORD n = 0;
  while (ReadFile(h, puffer, sizeof puffer, &n, nullptr) && n > 0) s.append(puffer, n);
  CloseHandle(h);
  return s;
}

TEST(Renderprogramm, StartsByPathWithTheQuotedHandOverFile) {
  const std::string ordner = ProgrammOrdner();
  const std::string log = ordner + "LXTRenderer.log";
  DeleteFileA(log.c_str());
  const std::string datei = "C:\\Temp Ordner\\~Uebergabe 1.zv3";
  EXPECT_EQ(LxtRBefehlszeile(LxtRProgramm(ordner), datei),
            "\"" + ordner + "LXTRenderer.exe\" /t \"C:\\Temp Ordner\\~Uebergabe 1.zv3\"");
  ASSERT_TRUE(LxtRStarten(ordner, datei));
  std::string inhalt;
  for (int i = 0; i < 100 && inhalt.find(".zv3") == std::string::npos; ++i) {
    Sleep(50);
    inhalt = Lesen(log);
  }
  // The program sees exactly two arguments: the switch and the whole file name.
  EXPECT_EQ(inhalt, "start\n/t\n" + datei + "\n");
  DeleteFileA(log.c_str());
}

TEST(Renderprogramm, AFailedStartIsLoggedAndAQuoteInTheFileRefused) {
  MeldungenUnterdruecken();
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  EXPECT_FALSE(LxtRStarten("C:\\gibt es nicht\\", "C:\\a.zv3"));
  EXPECT_EQ(protokoll.Zeilen().size(), 1u);
  EXPECT_FALSE(LxtRStarten(ProgrammOrdner(), "C:\\a.zv3\" /x \"b"));
  EXPECT_EQ(protokoll.Zeilen().size(), 2u);
  protokoll.Ausschalten();
  MeldungenZulassen();
}

TEST(Webexport, HandOverFileIsNamedPerProcess) {
  const std::string d = WebUebergabedatei("C:\\Orvan");
  EXPECT_EQ(d, "C:\\Orvan\\Standard\\OrvanWebViewer\\~WebGLTempFile_" + std::to_string(GetCurrentProcessId()) + ".zv3");
}

TEST(Links, OnlyWebAddressesOpen) {
  struct Fall { const char* link; bool web; };
  const Fall faelle[] = {
      {"http://example.org/a", true}, {"HTTPS://example.org", true}, {"  https://x", true},
      {"https://", false},            {"file:///C:/x.exe", false},   {"C:\\Windows\\notepad.exe", false},
      {"javascript:alert(1)", false}, {"https://a b", false},        {nullptr, false},
      {"mailto:a@b", false},          {"http://a\"b", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.link ? f.link : "(nil)");
    EXPECT_EQ(IstWebadresse(f.link), f.web);
  }
  EXPECT_FALSE(LinkOeffnen("C:\\Windows\\notepad.exe"));
}

struct ProbeExporter : tProjektExporter {
  explicit ProbeExporter(bool ok, int* freigaben, bool* umweg) : Ok(ok), Freigaben(freigaben), Umweg(umweg) {}
  ~ProbeExporter() override { ++*Freigaben; }
  bool Ok;
  int* Freigaben;
  bool* Umweg;
  bool Speichern() override { return Ok; }
  void UeberZV3Exportieren() override { *Umweg = true; }
};

TEST(Exporter, RunOnceFreedAndAFailedConstructorCountsAsNone) {
  int freigaben = 0;
  bool umweg = false;
  ExporterRegistrieren(tExportArt::TGF, nullptr);
  EXPECT_FALSE(ExporterLaufen(tExportArt::TGF, nullptr, 0, nullptr, nullptr));
  ExporterRegistrieren(tExportArt::TGF, [&](tMBManager*, int32_t, const void*, const tExportZiel* z) -> tProjektExporter* {
    if (z && z->Datei == "wirft") throw std::runtime_error("kein Exporter");
    return new ProbeExporter(z && z->Datei == "gut", &freigaben, &umweg);
  });
  tExportZiel gut{"gut", {0, 0, 1}}, schlecht{"schlecht", {}}, wirft{"wirft", {}};
  EXPECT_TRUE(ExporterLaufen(tExportArt::TGF, nullptr, 0, nullptr, &gut, true));
  EXPECT_TRUE(umweg);
  EXPECT_FALSE(ExporterLaufen(tExportArt::TGF, nullptr, 0, nullptr, &schlecht));
  EXPECT_FALSE(ExporterLaufen(tExportArt::TGF, nullptr, 0, nullptr, &wirft));
  EXPECT_EQ(freigaben, 2);
  ExporterRegistrieren(tExportArt::TGF, nullptr);
}

}  // namespace
