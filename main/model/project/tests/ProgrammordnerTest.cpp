// Folder rules of the program.
#include <gtest/gtest.h>

#include "Programmordner.h"

namespace programmordnertest {

TEST(Programmordner, FoldersFollowTheExecutablesFolder) {
    EXPECT_EQ(ProgrammordnerAus("C:\\Orvan\\Programm\\OrvanPlus.exe"), "C:\\Orvan\\Programm\\");
    EXPECT_EQ(ProgrammordnerAus("C:OrvanPlus.exe"), "C:");
    EXPECT_EQ(ElternordnerAus("C:\\Orvan\\Programm\\"), "C:\\Orvan");
    const std::string pf = ProgrammVerzeichnis();
    ASSERT_FALSE(pf.empty());
    EXPECT_EQ(pf.back(), '\\');
    EXPECT_EQ(StuetzenVerzeichnis(), pf + "Standard\\Stuetzen\\");
    EXPECT_EQ(WebViewerVerzeichnis(), pf + "Standard\\OrvanWebViewer\\");
    const std::string daten = DatenVerzeichnis();
    EXPECT_EQ(daten, pf + "..\\..\\Orvan\\Daten\\");
}

TEST(Programmordner, StandardFolderTableAndDoorFile) {
    struct Fall {
        const char* gespeichert;
        const char* standard;
    };
    const Fall faelle[] = {{"", "C:\\P\\Bin\\Standard\\"}, {"D:\\Daten", "D:\\Daten\\"}, {"D:\\Daten\\", "D:\\Daten\\"}};
    for (const Fall& f : faelle) {
        const tVerzeichnisse v = VerzeichnisseBilden("C:\\P\\Bin\\", f.gespeichert);
        ASSERT_EQ(v.Tabelle.size(), 17u);
        EXPECT_EQ(v.Tabelle[0], "C:\\P\\Bin\\");
        EXPECT_EQ(v.Tabelle[1], f.standard) << f.gespeichert;
        EXPECT_EQ(v.Tabelle[3], std::string(f.standard) + "Texturen");
        EXPECT_EQ(v.Tabelle[16], std::string(f.standard) + "PSPlugIns");
        EXPECT_EQ(TuerenDateiname(v), std::string(f.standard) + "Tueren\\Tueren.ini");
        EXPECT_EQ(v.Zweite[0], "C:\\P\\Programm");
        EXPECT_EQ(v.Zweite[1], "C:\\P\\Panorama");
    }
}

}  // namespace programmordnertest
