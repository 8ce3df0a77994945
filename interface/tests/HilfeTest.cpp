// The help call: compiled help beside a plain help file, and the HTML view forwarders.
#include <fstream>

#include "Hilfe.h"
#include "TestHost.h"

namespace {

struct Aufruf {
    std::string datei;
    UINT befehl = 0;
    ULONG_PTR daten = 0;
    int32_t anfrageGroesse = 0;
};
std::vector<Aufruf> gAufrufe;

HWND HtmlHilfe(HWND, const char* datei, UINT befehl, ULONG_PTR daten) {
    Aufruf a{datei, befehl, daten, 0};
    if (befehl == 3) a.anfrageGroesse = *reinterpret_cast<const int32_t*>(daten);
    gAufrufe.push_back(a);
    return reinterpret_cast<HWND>(static_cast<intptr_t>(0x1234));
}

intptr_t Erzeugen(intptr_t a, intptr_t b, intptr_t c, intptr_t d) { return a + b + c + d; }

}  // namespace

using Hilfe = HostTest;

TEST_F(Hilfe, CompiledHelpBesideThePlainFileTakesTheTranslatedCommand) {
    const std::string hlp = Ordner() + "\\Test.hlp";
    std::ofstream(Ordner() + "\\Test.chm") << "x";
    gAufrufe.clear();
    HtmlHilfeFunktionSetzen(HtmlHilfe);
    EXPECT_EQ(_coWinHelp(nullptr, hlp.c_str(), HELP_CONTEXT, 42), 0x1234);
    EXPECT_EQ(_coWinHelp(nullptr, hlp.c_str(), HELP_QUIT, 0), 0);   // not passed on
    EXPECT_EQ(_coWinHelp(nullptr, hlp.c_str(), HELP_CONTENTS, 7), 0x1234);
    EXPECT_EQ(_coWinHelp(nullptr, hlp.c_str(), HELP_PARTIALKEY, 0), 0x1234);
    HtmlHilfeFunktionSetzen(nullptr);
    ASSERT_EQ(gAufrufe.size(), 3u);
    EXPECT_EQ(gAufrufe[0].datei, Ordner() + "\\Test.chm");
    EXPECT_EQ(gAufrufe[0].befehl, 15u);
    EXPECT_EQ(gAufrufe[0].daten, 42u);
    EXPECT_EQ(gAufrufe[1].befehl, 1u);
    EXPECT_EQ(gAufrufe[1].daten, 7u);
    EXPECT_EQ(gAufrufe[2].befehl, 3u);
    EXPECT_EQ(gAufrufe[2].anfrageGroesse, 32);
}

TEST_F(Hilfe, HtmlViewForwardersPassTheirArgumentsOn) {
    EXPECT_EQ(kvConCreateHtmlView(1, 2, 3, 4), 0);   // nothing registered
    HtmlViewFunktionenSetzen(Erzeugen, nullptr, nullptr);
    EXPECT_EQ(kvConCreateHtmlView(1, 2, 3, 4), 10);
    EXPECT_EQ(kvConHtmlNavigateTo(1, 2, 3, 4), 0);
    EXPECT_EQ(kvConHtmlDestroy(1, 2, 3, 4), 0);
    HtmlViewFunktionenSetzen(nullptr, nullptr, nullptr);
}
