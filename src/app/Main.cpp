#include "content/Content.h"
#include "platform/Engine.h"

int main() {
    const Engine engine({});
    RegisterContent();
}
