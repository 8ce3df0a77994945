// The program's folders: everything the program reads and writes lies relative to the folder
// of its own executable.
#pragma once
#include <string>
#include <vector>

// The folder of an executable's full name, with its trailing backslash (cut after the last
// backslash or colon).
std::string ProgrammordnerAus(const std::string& exePfad);
// The program folder without its trailing backslash and without its last component.
std::string ElternordnerAus(const std::string& programmordner);
// The running program's folders.
std::string ProgrammVerzeichnis();
std::string ElternVerzeichnis();
std::string StuetzenVerzeichnis();     // program folder + "Standard\Stuetzen\"
std::string WebViewerVerzeichnis();    // program folder + "Standard\OrvanWebViewer\"
std::string DatenVerzeichnis();        // program folder + "..\..\Orvan\Daten\", made when missing

// The standard folder table: 0 the program folder, 1 the standard folder (the stored
// "Standardpfad", or the program folder + "Standard", always ending in a backslash), 2 to 16 the
// standard folder followed by "Elemente", "Texturen", ... "PSPlugIns". The second table holds
// the parent folder + "\Programm" and + "\Panorama".
struct tVerzeichnisse {
    std::vector<std::string> Tabelle;   // 17 entries
    std::string Zweite[2];
};
tVerzeichnisse VerzeichnisseBilden(const std::string& programmordner, const std::string& standardpfad);
// The door frame settings file: standard folder + "Tueren\Tueren.ini".
std::string TuerenDateiname(const tVerzeichnisse& v);
