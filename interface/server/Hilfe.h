// Internal settings of the help call and the HTML view forwarders.
#pragma once
#include <windows.h>

#include "ovConn.h"

using HtmlHilfeFunktion = HWND (*)(HWND owner, const char* datei, UINT befehl, ULONG_PTR daten);
// Replaces the bound HTML help function (null: bind anew at the next use).
void HtmlHilfeFunktionSetzen(HtmlHilfeFunktion f);
// The three callbacks of a macro's HTML view, set together.
void HtmlViewFunktionenSetzen(kvConHtmlFunktion erzeugen, kvConHtmlFunktion navigieren, kvConHtmlFunktion zerstoeren);
