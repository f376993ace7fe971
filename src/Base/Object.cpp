#include "Base/Object.h"

#include "Base/Errors.h"
#include "Base/TypeName.h"

namespace Base {

Object::~Object() {
    if (life) {
        life->object = nullptr;
        Release(life);
    }
}

void Object::Expire() {
    // Held even when nobody refers to the object yet, so that a reference taken later is born empty.
    Release(Hold());
    life->object = nullptr;
}

Object::Life* Object::Hold() const {
    if (!life)
        life = new Life{const_cast<Object*>(this), 1};
    ++life->holders;
    return life;
}

void Object::Release(Life* life) {
    if (--life->holders == 0)
        delete life;
}

void AnyRef::ThrowMissing(const std::type_info& type) {
    throw NullError("The {} is missing or has been destroyed.", ShortTypeName(type));
}

}  // namespace Base
