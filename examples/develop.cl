// Develops linear light into a picture, one work item for each pixel: adds the sun's rays, darkens the
// corners, and compresses the range to 8 bits. OpenGL's rows run upwards and a PNG's downwards.
kernel void develop(global const float4* light, global uchar* picture, float2 sunPixel)
{
    const int x = get_global_id(0), width = get_global_size(0);
    const int y = get_global_id(1), height = get_global_size(1);
    const float2 pixel = (float2)(x, y), size = (float2)(width, height);

    // Whatever is bright on the way from here to the sun casts a ray over this pixel.
    const int samples = 48;
    const float jitter = (x * 7 + y * 11) % 17 / 17.0f;
    float4 rays = 0.0f;
    for (int i = 0; i < samples; ++i) {
        const float2 towardsSun = mix(pixel, sunPixel, (i + jitter) / samples);
        const int2 at = convert_int2(clamp(towardsSun, (float2)0.0f, size - 1.0f));
        rays += clamp(light[at.y * width + at.x] - 0.7f, 0.0f, 4.0f) / samples;
    }

    const float2 offCentre = pixel / size - 0.5f;
    float4 colour = light[y * width + x] + 0.3f * rays * exp(-3.0f * distance(pixel, sunPixel) / height);
    colour *= 1.0f - 0.8f * dot(offCentre, offCentre);
    colour = pow(1.0f - exp(-1.5f * colour), 1.0f / 2.2f);
    colour = mix(colour, smoothstep(0.0f, 1.0f, colour), 0.6f);
    vstore3(convert_uchar3_sat_rte(255.0f * colour.xyz), (height - 1 - y) * width + x, picture);
}
