def run():
    s = ''
    for i in range(1, 20001):
        s = s + 'ab'
    return s
run()
