/*
 * Keeps a text id and a font, and fetches the text at construction.
 */
#include "CreditString.h"

#include "Jov.h"
#include "Language.h"

CreditString::CreditString(int id, SpriteFont* font)
    : textId(id), pFont(font), text(theJov->language->getText(Language::StringsEnum(id))) {}

CreditString::~CreditString() = default;
