// The cache of bitmaps loaded from image files.
#include "Bildcache.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "DIB.h"
#include "Windowshilfen.h"
#include "kvimagelib.h"
#include "kvpicture.h"

namespace bildcache_intern {

tDIBSammlung* gCache = nullptr;
int32_t gHalten = 0;
tTickQuelle gUhr = &GetTickCount;

DWORD Jetzt() { return gUhr(); }

int32_t PackGroesse(const BITMAPINFOHEADER& k) {
  const int32_t zeilen = k.biHeight < 0 ? -k.biHeight : k.biHeight;
  return DIBZeilenLaenge(k) * zeilen + DIBFarbtabellenGroesse(k) + 40;
}

// Keeps the hourglass up while a file is read.
class tSanduhrAn {
 public:
  tSanduhrAn() { Sanduhr(true); }
  ~tSanduhrAn() { Sanduhr(false); }
  tSanduhrAn(const tSanduhrAn&) = delete;
  tSanduhrAn& operator=(const tSanduhrAn&) = delete;
};

}  // namespace bildcache_intern

tImplDIBitmap::tImplDIBitmap(const char* dateiname) {
  if (!dateiname || !*dateiname) throw std::runtime_error("image cache: no file name");
  name_ = dateiname;
  const DWORD attribute = GetFileAttributesA(dateiname);
  if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_DIRECTORY))
    throw std::runtime_error("image cache: file not readable");
  bildcache_intern::tSanduhrAn sanduhr;
  if (BildbibliothekVorhanden() && kvLoadDIB(dateiname, &block_) && block_) {
    info_ = static_cast<BITMAPINFOHEADER*>(GlobalLock(block_));
    bits_ = info_ ? const_cast<void*>(DIBBits(info_)) : nullptr;
  } else {
    block_ = nullptr;
    bool nichtUnterstuetzt = false;
    void* pixel = nullptr;
    if (DIBDateiLesen(dateiname, {1, 4, 8, 24}, {BI_RGB}, info_, pixel, nichtUnterstuetzt)) {
      bits_ = pixel;
      eigenerLeser_ = true;
    }
  }
  if (!info_ || !bits_) {
    Freigeben();
    throw std::runtime_error("image cache: unreadable image");
  }
  groesse_ = bildcache_intern::PackGroesse(*info_);
  LetzteFreigabe = bildcache_intern::Jetzt();
}

tImplDIBitmap::~tImplDIBitmap() { Freigeben(); }

void tImplDIBitmap::Freigeben() {
  if (block_) {
    GlobalUnlock(block_);
    GlobalFree(block_);
  } else if (eigenerLeser_) {
    if (info_) GlobalFree(GlobalHandle(info_));
    if (bits_) GlobalFree(GlobalHandle(bits_));
  }
  block_ = nullptr, info_ = nullptr, bits_ = nullptr;
}

bool tImplDIBitmap::HoleBitsUndInfo(const void*& bits, const BITMAPINFOHEADER*& info) {
  bits = bits_, info = info_;
  return true;
}

HGLOBAL tImplDIBitmap::ErzeugeGepacktesDIB() {
  HGLOBAL neu = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(groesse_));
  if (!neu) return nullptr;
  auto* ziel = static_cast<uint8_t*>(GlobalLock(neu));
  const size_t kopf = 40 + static_cast<size_t>(DIBFarbtabellenGroesse(*info_));
  std::memcpy(ziel, info_, kopf);
  std::memcpy(ziel + kopf, bits_, static_cast<size_t>(groesse_) - kopf);
  GlobalUnlock(neu);
  return neu;
}

int32_t tDIBIndexName::Compare(void* key1, void* key2) {
  const int c = lstrcmpiA(static_cast<const char*>(key1), static_cast<const char*>(key2));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void* tDIBIndexName::KeyOf(void* item) {
  return const_cast<char*>(static_cast<tImplDIBitmap*>(item)->Dateiname().c_str());
}

tDIBSammlung::tDIBSammlung() : TCollection(true, 10, 10) {}
tDIBSammlung::~tDIBSammlung() { derIndex.DeleteAll(); }

tImplDIBitmap* tDIBSammlung::DIB(const char* dateiname, bool laden) {
  if (!dateiname) return nullptr;
  int32_t stelle = 0;
  tImplDIBitmap* bild = nullptr;
  if (derIndex.Search(const_cast<char*>(dateiname), stelle)) bild = static_cast<tImplDIBitmap*>(derIndex.At(stelle));
  if (!bild && laden) {
    try {
      bild = new tImplDIBitmap(dateiname);
    } catch (const std::exception&) {
      return nullptr;
    }
    Insert(bild);
    derIndex.Insert(bild);
    gesamt_ += bild->GepackteGroesse();
  }
  if (!bild) return nullptr;
  ++bild->Referenzen;
  CacheUeberpruefen();
  return bild;
}

void tDIBSammlung::CacheUeberpruefen() {
  const int32_t behalten = bildcache_intern::gHalten > 0 ? 4 : 1;
  const DWORD jetzt = bildcache_intern::Jetzt();
  int32_t i = 0;
  while (i < Count - behalten && gesamt_ > kDIBCacheGrenze) {
    auto* bild = static_cast<tImplDIBitmap*>(At(i));
    if (bild->Referenzen <= 0 && jetzt - bild->LetzteFreigabe > kDIBCacheWartezeit) {
      derIndex.AtDelete(derIndex.IndexOf(bild));
      AtDelete(i);
      gesamt_ -= bild->GepackteGroesse();
      delete bild;
    } else {
      ++i;
    }
  }
}

tDIBSammlung* DIBCache() { return bildcache_intern::gCache; }

tImplDIBitmap* DIBHolen(const char* dateiname, bool laden) {
  if (!bildcache_intern::gCache) bildcache_intern::gCache = new (std::nothrow) tDIBSammlung();
  return bildcache_intern::gCache ? bildcache_intern::gCache->DIB(dateiname, laden) : nullptr;
}

void DIBFreigeben(tImplDIBitmap*& bild) {
  if (!bild) return;
  if (--bild->Referenzen <= 0) {
    bild->LetzteFreigabe = bildcache_intern::Jetzt();
    DIBCachePruefen();
  }
  bild = nullptr;
}

void DIBCachePruefen() {
  if (bildcache_intern::gCache) bildcache_intern::gCache->CacheUeberpruefen();
}

void DIBHalten(bool freigeben) {
  if (!freigeben) {
    ++bildcache_intern::gHalten;
    return;
  }
  if (--bildcache_intern::gHalten <= 0) {
    DIBCachePruefen();
    bildcache_intern::gHalten = 0;
  }
}

void DIBCacheBeenden() {
  delete bildcache_intern::gCache;
  bildcache_intern::gCache = nullptr;
  bildcache_intern::gHalten = 0;
}

void DIBCacheUhrSetzen(tTickQuelle uhr) { bildcache_intern::gUhr = uhr ? uhr : &GetTickCount; }

bool BildbibliothekVorhanden() { return CanUseSkyDLL(nullptr) != 0; }

std::string BildFilterText() {
  const char* muster = nullptr;
  if (BildbibliothekVorhanden() && kvBindImageLibrary(&muster) && muster && *muster) {
    char puffer[1024];
    const int n = wsprintfA(puffer, "Bekannte Bildformate (%s)|%s|", muster, muster);
    if (n > 0 && n < static_cast<int>(sizeof puffer)) return puffer;
  }
  return "Windows Bitmap (*.bmp)|*.bmp|";
}

bool TexturLadenMitCache(const char* dateiname, kvtextyp*& textur) {
  textur = nullptr;
  try {
    tImplDIBitmap* bild = DIBHolen(dateiname, false);
    bool ok = false;
    if (bild) {
      HGLOBAL block = bild->ErzeugeGepacktesDIB();
      float breite = 0, hoehe = 0;
      uint32_t groesse = 0;
      ok = block && kvDIBToTex(dateiname, block, 0, 0, &breite, &hoehe, &textur, &groesse) != 0;
      if (block) GlobalFree(block);
      DIBFreigeben(bild);
    } else {
      float breite = 0, hoehe = 0;
      uint32_t groesse = 0;
      ok = kvLoadTex(dateiname, 0, &textur, &breite, &hoehe, &groesse) != 0;
    }
    if (!ok) textur = nullptr;
    return ok && textur;
  } catch (...) {
    textur = nullptr;
    return false;
  }
}
