// One triangle that covers the screen, at the far plane.

out vec3 sky;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
    sky = mix(skyBottom.rgb, skyTop.rgb, corner.y);
}
