#pragma once
// The check that a font can show every interface text: each text of the
// English, French, German and Italian tables, symbol by symbol, must find a
// glyph, except the space and the colour-markup character. The Spanish
// texts are not checked. A missing glyph is fatal and names the first
// symbol, language, string id and text that needs it.
class FontQuad;

void verifyFontCompleteness(FontQuad* font);
