// Variant: TEXTURED. Textures, the tint and the output are all multiplied by their alpha.

in vec2 texturePoint;
in vec4 tint;

uniform sampler2D mainTexture;

out vec4 pixel;

void main() {
    pixel = tint;
#ifdef TEXTURED
    const float sharpening = -0.5;
    pixel *= texture(mainTexture, texturePoint, sharpening);
#endif
}
