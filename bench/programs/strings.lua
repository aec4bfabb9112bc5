local function run()
    local s = ''
    for i = 1, 20000 do s = s .. 'ab' end
    return s
end
run()
