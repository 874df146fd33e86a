#include "CreditString.h"

CreditString::CreditString(int id, SpriteFont* font) : textId(id), pFont(font) {}

CreditString::~CreditString() = default;
