// The JPEG writer on the Windows Imaging Component.
#include "JpegDatei.h"

#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Our own copies of the coder's ids: the import libraries do not all carry them.
const CLSID kImagingFactory = {0xcacaf262, 0x9370, 0x4615, {0xa1, 0x3b, 0x9f, 0x55, 0x39, 0xda, 0x4c, 0x0a}};
const GUID kContainerJpeg = {0x19e4a5aa, 0x5662, 0x4fc5, {0xa0, 0xc0, 0x17, 0x58, 0x02, 0x8e, 0x10, 0x57}};
const GUID kPixel24BGR = {0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, 0x0c}};

template <typename T>
void Release(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

struct tOffen {
  std::string Name;
  bool ComEigen = false;  // this writer started COM on the thread and ends it again
  IWICImagingFactory* Fabrik = nullptr;
  IWICStream* Strom = nullptr;
  IWICBitmapEncoder* Kodierer = nullptr;
  IWICBitmapFrameEncode* Bild = nullptr;
  int32_t Breite = 0, Hoehe = 0, Geschrieben = 0;
  std::vector<BYTE> Zeile;  // reused for every row

  void Schliessen() {
    Release(Bild);
    Release(Kodierer);
    Release(Strom);
    Release(Fabrik);
    if (ComEigen) CoUninitialize();
    ComEigen = false;
  }
};

std::mutex gSperre;
std::map<tJpegDatei, tOffen*> gDateien;
tJpegDatei gNaechste = 1;

std::wstring Breit(const char* s) {
  int n = MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
  if (n <= 0) return {};
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, s, -1, &w[0], n);
  w.resize(static_cast<size_t>(n - 1));
  return w;
}

bool QualitaetSetzen(IPropertyBag2* eigenschaften, int32_t qualitaet) {
  if (!eigenschaften) return true;
  PROPBAG2 name{};
  name.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
  VARIANT wert;
  VariantInit(&wert);
  wert.vt = VT_R4;
  wert.fltVal = static_cast<float>(std::clamp(qualitaet, 0, 100)) / 100.0f;
  return SUCCEEDED(eigenschaften->Write(1, &name, &wert));
}

bool Oeffnen(tOffen& o, const char* dateiname, int32_t qualitaet) {
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  o.ComEigen = SUCCEEDED(com);
  if (FAILED(CoCreateInstance(kImagingFactory, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                              reinterpret_cast<void**>(&o.Fabrik))))
    return false;
  std::wstring name = Breit(dateiname);
  if (name.empty() || FAILED(o.Fabrik->CreateStream(&o.Strom)) ||
      FAILED(o.Strom->InitializeFromFilename(name.c_str(), GENERIC_WRITE)))
    return false;
  if (FAILED(o.Fabrik->CreateEncoder(kContainerJpeg, nullptr, &o.Kodierer)) ||
      FAILED(o.Kodierer->Initialize(o.Strom, WICBitmapEncoderNoCache)))
    return false;
  IPropertyBag2* eigenschaften = nullptr;
  if (FAILED(o.Kodierer->CreateNewFrame(&o.Bild, &eigenschaften))) return false;
  bool ok = QualitaetSetzen(eigenschaften, qualitaet) && SUCCEEDED(o.Bild->Initialize(eigenschaften));
  Release(eigenschaften);
  if (!ok || FAILED(o.Bild->SetSize(static_cast<UINT>(o.Breite), static_cast<UINT>(o.Hoehe)))) return false;
  WICPixelFormatGUID format = kPixel24BGR;
  // The coder must take our 24-bit rows as they are; another format would need converting.
  return SUCCEEDED(o.Bild->SetPixelFormat(&format)) && IsEqualGUID(format, kPixel24BGR);
}

tOffen* Finden(tJpegDatei datei) {
  auto it = gDateien.find(datei);
  return it == gDateien.end() ? nullptr : it->second;
}

}  // namespace

tJpegDatei zv3CreateJpegFile(const char* dateiname, int32_t qualitaet, int32_t breite, int32_t hoehe,
                             bool /*progressiv*/) {
  if (!dateiname || !*dateiname || breite <= 0 || hoehe <= 0 || breite > 65535 || hoehe > 65535) return 0;
  auto* o = new tOffen;
  o->Name = dateiname;
  o->Breite = breite;
  o->Hoehe = hoehe;
  if (!Oeffnen(*o, dateiname, qualitaet)) {
    bool angelegt = o->Strom != nullptr;
    o->Schliessen();
    if (angelegt) DeleteFileA(dateiname);
    delete o;
    return 0;
  }
  o->Zeile.resize(static_cast<size_t>(breite) * 3);
  std::lock_guard<std::mutex> l(gSperre);
  tJpegDatei id = gNaechste++;
  gDateien[id] = o;
  return id;
}

int32_t zv3WriteJpegLine(tJpegDatei datei, const COLORREF* zeile) {
  std::lock_guard<std::mutex> l(gSperre);
  tOffen* o = Finden(datei);
  if (!o || !zeile || o->Geschrieben >= o->Hoehe) return 0;
  BYTE* p = o->Zeile.data();
  for (int32_t x = 0; x < o->Breite; ++x, p += 3) {
    p[0] = GetBValue(zeile[x]);
    p[1] = GetGValue(zeile[x]);
    p[2] = GetRValue(zeile[x]);
  }
  UINT laenge = static_cast<UINT>(o->Zeile.size());
  if (FAILED(o->Bild->WritePixels(1, laenge, laenge, o->Zeile.data()))) return 0;
  ++o->Geschrieben;
  return 1;
}

void zv3CloseJpegFile(tJpegDatei datei) {
  tOffen* o = nullptr;
  {
    std::lock_guard<std::mutex> l(gSperre);
    o = Finden(datei);
    if (!o) return;
    gDateien.erase(datei);
  }
  bool ok = o->Geschrieben == o->Hoehe && SUCCEEDED(o->Bild->Commit()) && SUCCEEDED(o->Kodierer->Commit());
  o->Schliessen();
  if (!ok) DeleteFileA(o->Name.c_str());
  delete o;
}
