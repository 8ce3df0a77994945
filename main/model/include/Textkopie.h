// Owned copies of texts that keep the empty text (window captions, menu texts, template names):
// unlike StrKopieOderNil, only nil gives nil. Released with StrFreigeben or delete[].
#pragma once

char* StrNeu(const char* text);
