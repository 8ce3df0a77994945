// Macro chunks across a load and a save: what no macro read is kept in a temporary file and
// written back byte for byte; what a macro read is not kept; writes beyond the announced count
// are refused.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "MakroHost.h"
#include "ovConn.h"

namespace gebaeudetransfertest {

std::map<uint32_t, std::vector<uint8_t>>& Datei() {
    static std::map<uint32_t, std::vector<uint8_t>> d;
    return d;
}
std::map<uint32_t, std::vector<uint8_t>>& Geschrieben() {
    static std::map<uint32_t, std::vector<uint8_t>> d;
    return d;
}

int32_t __cdecl Groesse(uint32_t id, int32_t* n) {
    auto it = Datei().find(id);
    if (it == Datei().end()) return 0;
    *n = static_cast<int32_t>(it->second.size());
    return 1;
}
int32_t __cdecl Lesen(uint32_t id, int32_t n, void* puffer) {
    auto it = Datei().find(id);
    if (it == Datei().end() || static_cast<size_t>(n) != it->second.size()) return 0;
    if (n) std::memcpy(puffer, it->second.data(), static_cast<size_t>(n));
    return 1;
}
int32_t __cdecl Schreiben(uint32_t id, int32_t n, const void* daten) {
    const auto* b = static_cast<const uint8_t*>(daten);
    Geschrieben()[id].assign(b, b + n);
    return 1;
}

int KeptFiles() {
    char ordner[MAX_PATH];
    GetTempPathA(MAX_PATH, ordner);
    WIN32_FIND_DATAA fd;
    int n = 0;
    HANDLE f = FindFirstFileA((std::string(ordner) + "ov*.tmp").c_str(), &fd);
    if (f == INVALID_HANDLE_VALUE) return 0;
    do ++n;
    while (FindNextFileA(f, &fd));
    FindClose(f);
    return n;
}

// Other test programs running at the same time put files of the same pattern into the shared
// temporary folder: the kept files are counted in a folder of this test's own.
class EigenerTempOrdner {
public:
    EigenerTempOrdner() {
        char ordner[MAX_PATH];
        GetTempPathA(MAX_PATH, ordner);
        alt_ = ordner;
        eigen_ = alt_ + "ovconn_kept_" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(eigen_.c_str(), nullptr);
        SetEnvironmentVariableA("TMP", eigen_.c_str());
    }
    ~EigenerTempOrdner() {
        SetEnvironmentVariableA("TMP", alt_.c_str());
        RemoveDirectoryA(eigen_.c_str());
    }
    EigenerTempOrdner(const EigenerTempOrdner&) = delete;
    EigenerTempOrdner& operator=(const EigenerTempOrdner&) = delete;

private:
    std::string alt_, eigen_;
};

TEST(Gebaeudetransfer, UnreadChunksAreKeptAndWrittenBackUnchanged) {
    EigenerTempOrdner ordner;
    const int vorher = KeptFiles();
    Datei() = {{0x10000001, {1, 2, 3, 0, 255}}, {0x10000002, {9, 8}}, {0x20000000, std::vector<uint8_t>(70000, 0x5A)}};
    Geschrieben().clear();
    const uint32_t ids[] = {0x10000001, 0x10000002, 0x20000000, 0x10000077};   // the last is unknown to the host
    ASSERT_EQ(kvConLoadStart("Z:\\tmp\\Haus.ovpu", 1, 2, nullptr, 4, ids), 1);
    EXPECT_STREQ(LoadingFileName(), "Z:\\tmp\\Haus.ovpu");
    EXPECT_TRUE(LoadingOnlySomeBuildings());

    // A running macro reads its chunk while the first building loads.
    EXPECT_EQ(kvConLoadBuilding(7, 0, &Groesse, &Lesen), 1);
    EXPECT_EQ(MacroChunkSize(0x10000002), 2);
    EXPECT_EQ(MacroChunkSize(0x10000077), -1);
    uint8_t puffer[2] = {};
    EXPECT_EQ(ReadMacroChunk(0x10000002, 2, puffer), 1);
    EXPECT_EQ(puffer[0], 9);
    EXPECT_EQ(KeptFiles(), vorher) << "nothing is kept while buildings are still expected";
    EXPECT_EQ(kvConLoadBuilding(8, 1, &Groesse, &Lesen), 1);
    EXPECT_EQ(KeptFiles(), vorher + 2) << "the two unread chunks the host knows";
    EXPECT_EQ(kvConLoadBuilding(0, -1, &Groesse, &Lesen), 1);
    EXPECT_EQ(KeptFiles(), vorher + 2) << "the project level takes them anew, no file left over";
    EXPECT_EQ(kvConLoadStop(1), -1);
    EXPECT_EQ(MacroChunkSize(0x10000001), -1) << "the stop clears the host functions";
    EXPECT_FALSE(LoadingOnlySomeBuildings());

    // The save announces the kept chunks and writes them first, at the project level.
    Datei().clear();
    int32_t anzahl = -1;
    ASSERT_EQ(kvConSaveStart("Z:\\tmp\\Neu.ovpu", 0, 2, nullptr, &anzahl), 1);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(kvConSaveBuilding(0, -1, &Schreiben), 1);
    ASSERT_EQ(Geschrieben().size(), 2u);
    EXPECT_EQ(Geschrieben()[0x10000001], (std::vector<uint8_t>{1, 2, 3, 0, 255}));
    EXPECT_EQ(Geschrieben()[0x20000000], std::vector<uint8_t>(70000, 0x5A));
    EXPECT_EQ(Geschrieben().count(0x10000002), 0u) << "a chunk its macro read is not kept";
    EXPECT_EQ(kvConSaveBuilding(7, 0, &Schreiben), 1);
    EXPECT_EQ(Geschrieben().size(), 2u) << "kept chunks are written once";
    // No macro announced a chunk: a write is refused.
    const uint8_t neu[1] = {4};
    EXPECT_EQ(WriteMacroChunk(0x10000003, 1, neu), 0);
    EXPECT_EQ(Geschrieben().count(0x10000003), 0u);
    kvConSaveStop();
    EXPECT_EQ(WriteMacroChunk(0x10000003, 1, neu), 0) << "no writer after the stop";

    // The next load deletes the previous load's kept files before it starts.
    EXPECT_EQ(kvConLoadStart("Z:\\tmp\\Anders.ovpu", 0, 0, nullptr, 0, nullptr), 1);
    EXPECT_EQ(KeptFiles(), vorher);
    EXPECT_EQ(kvConLoadBuilding(0, -1, &Groesse, &Lesen), 1);
    kvConLoadStop(0);
    anzahl = -1;
    kvConSaveStart(nullptr, 1, 0, nullptr, &anzahl);
    EXPECT_EQ(anzahl, 0);
    kvConSaveStop();
}

}  // namespace gebaeudetransfertest
