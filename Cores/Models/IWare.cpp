/*
 * Forwards the board's land and Plib calls to their layers, in a source file because the header
 * only forward-declares ILand and IPlib.
 */
#include "Cores/Models/IWare.h"

#include "Cores/Models/ILand.h"
#include "Cores/Models/IPlib.h"

namespace Cores::Models {

bool IWare::HasLand(int x, int y) const { return GetLand(x, y) != nullptr; }
bool IWare::HasPlib(int x, int y) const { return GetPlib(x, y) != nullptr; }
void IWare::InsertLand(int x, int y, std::shared_ptr<ILand> land) { Lands()->Insert(x, y, std::move(land)); }
void IWare::InsertPlib(int x, int y, std::shared_ptr<IPlib> plib) { Plibs()->Insert(x, y, std::move(plib)); }
// Hands on a reference, so copy the pointer if the land must outlive its removal.
const std::shared_ptr<ILand>& IWare::GetLand(int x, int y) const { return Lands()->Get(x, y); }
const std::shared_ptr<IPlib>& IWare::GetPlib(int x, int y) const { return Plibs()->Get(x, y); }
void IWare::RemoveLand(int x, int y) { Lands()->Remove(x, y); }
void IWare::RemovePlib(int x, int y) { Plibs()->Remove(x, y); }

}  // namespace Cores::Models
